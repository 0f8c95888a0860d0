#!/usr/bin/env bash
# A terminal smaller than 80 x 25 shows the size it needs; once resized the title screen appears.
# From that notice Q, q or Ctrl+C end the program with the farewell and the terminal as it was.
source "$(dirname "$0")/lib.sh"
cp "$(dirname "$0")/../../README.DOC" "$WORK/README.DOC"

start_shell 70 20
type_line "'$BIN'; echo exit=\$?"
wait_for 'needs a terminal of at least 80 x 25; this one is 70 x 20'

press Enter  # not read while the screen cannot be seen
resize 80 25
wait_for 'Press ENTER to continue'
expect_row 12 "                         TAVRIN Coaxial Cable Assembly"

# Keys that keep coming while the window grows: the resize is seen all the same, whenever its
# signal arrives, and no key typed while the window was too small is taken.
resize 70 20
wait_for 'this one is 70 x 20'
for _ in $(seq 100); do press x; done &
keys=$!
resize 80 25
wait $keys
wait_for 'Press ENTER to continue'

resize 100 31
wait_for '^ {10} {22}V E V A V E'
row 1 | grep -q '^ *$' || fail "border row is not blank"

resize 79 25
wait_for 'this one is 79 x 25'
resize 80 25
wait_for 'Press ENTER to continue'

press Enter
wait_for 'Press Choice'

# A resize while the program reads no keys (here while the pager has the terminal) is seen as soon
# as the program is back, not only at the next key.
press r
wait_for '\(Q\)uit  -  \(M\)ore'
press m
wait_for 'Press RETURN to continue'
press Enter
wait_for 'LATEST INFORMATION FOR THE USER'
resize 79 24
# The pager redraws for its new size before it reads on: q goes in once it waits again.
wait_idle
press q
wait_for 'needs a terminal of at least 80 x 25; this one is 79 x 24'
resize 80 25
wait_for '\(Q\)uit  -  \(M\)ore'
expect_row 24 "                               (Q)uit  -  (M)ore"

press q
wait_for 'Press Choice'
press 4
wait_for '^exit=0$'

# At 80 x 24, the size of many terminals: the notice says how to end, other keys do nothing, and
# Q, q or Ctrl+C end the program with the farewell above the prompt and the terminal restored.
# (A script compares the settings: an interactive shell would mend them itself.)
cat > "$WORK/run.sh" <<SCRIPT
stty -a > before.txt
'$BIN'
echo exit=\$?
stty -a > after.txt
SCRIPT
resize 80 24
# The settings compared include the size: the terminal has the new one before the script starts.
tty=$(tmux -L "$SERVER" display-message -p -t main '#{pane_tty}')
deadline=$((SECONDS + E2E_DEADLINE))
until stty -a -F "$tty" | grep -q 'rows 24; columns 80;'; do
  [ $SECONDS -lt $deadline ] || fail "the terminal never took the size 80 x 24"
  sleep 0.05
done
for key in Q q C-c; do
  type_line "clear; bash run.sh; echo done"
  wait_for '^QUILL_EX needs a terminal of at least 80 x 25; this one is 80 x 24\.$'
  expect_row 2 "Make the window larger to go on, or press Q to end the program."
  press Escape x Enter 4 C-z
  wait_idle
  screen | grep -q 'this one is 80 x 24' || fail "a key other than $key left the notice"
  press "$key"
  wait_for '^done$'
  expect_row 1 "Thank you for using Ostrel Corporation products."
  screen | grep -q '^exit=0$' || fail "$key on the notice: the exit status is not 0"
  diff "$WORK/before.txt" "$WORK/after.txt" || fail "$key on the notice: terminal settings changed"
done

# Grown back and shrunk again on a later screen: Q on the notice ends from there too.
type_line "clear; bash run.sh; echo done"
wait_for 'this one is 80 x 24'
resize 80 25
wait_for 'Press ENTER to continue'
press Enter 2
wait_for 'ENTER FREQUENCY BETWEEN'
press 2 4
resize 80 24
wait_for 'this one is 80 x 24'
press q
wait_for '^done$'
expect_row 1 "Thank you for using Ostrel Corporation products."
diff "$WORK/before.txt" "$WORK/after.txt" || fail "q on the notice at job entry: terminal settings changed"
echo "resize: ok"
