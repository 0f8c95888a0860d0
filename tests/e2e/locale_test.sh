#!/usr/bin/env bash
# The box frames: Unicode line characters under a UTF-8 locale; under a locale without Unicode
# (C, POSIX) the terminal's own line-drawing set, never blanks.
source "$(dirname "$0")/lib.sh"

# repeat TEXT N: TEXT N times. The rows are compared as bytes, whatever the test's own locale.
repeat() { local out="" i; for ((i = 0; i < $2; i++)); do out+=$1; done; printf '%s' "$out"; }
margin="         "

start_shell 80 25
for setting in LANG=C LC_ALL=POSIX LANG=C.UTF-8; do
  type_line "clear; $setting '$BIN'; echo exit=\$?"
  wait_for 'Press ENTER to continue'
  press Enter 2
  wait_for 'ENTER FREQUENCY BETWEEN'
  case $setting in
    *UTF-8) corners=(┌ ┐ └ ┘) line=─ side=│ ;;
    *) corners=(l k m j) line=q side=x ;;
  esac
  expect_row 3 "$margin${corners[0]}$(repeat "$line" 58)${corners[1]}"
  expect_row 4 "$margin$side ENTER FREQUENCY BETWEEN 0.5 - 20,000 IN MHz:             $side"
  expect_row 7 "$margin${corners[2]}$(repeat "$line" 58)${corners[3]}"
  # The alternate set's letters are shifted into that set (SO), not typed as letters.
  if [ "$line" = q ]; then
    screen_with_colours | sed -n 3p | grep -q $'\016lqqq' ||
      fail "$setting: the top frame is not in the terminal's line-drawing set"
  fi
  press q
  wait_for 'Press Choice'
  press 4
  wait_for '^exit=0$'
done
echo "locale: ok"
