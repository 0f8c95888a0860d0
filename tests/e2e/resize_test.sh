#!/usr/bin/env bash
# A terminal smaller than 80 x 25 shows the size it needs; once resized the title screen appears.
source "$(dirname "$0")/lib.sh"

start_shell 70 20
type_line "'$BIN'; echo exit=\$?"
wait_for 'needs a terminal of at least 80 x 25; this one is 70 x 20'

press Enter  # not read while the screen cannot be seen
resize 80 25
wait_for 'Press ENTER to continue'
expect_row 12 "                         TAVRIN Coaxial Cable Assembly"

resize 100 31
wait_for '^ {10} {22}V E V A V E'
row 1 | grep -q '^ *$' || fail "border row is not blank"

resize 79 25
wait_for 'this one is 79 x 25'
resize 80 25
wait_for 'Press ENTER to continue'

press Enter
wait_for 'Press Choice'
press 4
wait_for '^exit=0$'
echo "resize: ok"
