#!/usr/bin/env bash
# `quill_ex /?` leaves the usage screen above the shell prompt and exits with status 0.
source "$(dirname "$0")/lib.sh"

start_shell 80 25
type_line "'$BIN' /?; echo exit=\$?"
wait_for '^exit=0$'

expect_row 1 "Enter foreground & background colors with the following format:"
expect_row 3 "QUILL_EX SF SB BF BB               where SF = Normal screen foreground (text)"
expect_row 9 "(ie: QUILL_EX 15 01 14 05)"
expect_row 13 "Black .................. 00      Dark gray .............. 08"
expect_row 20 "White .................. 07      Bright white ........... 15"
expect_row 22 "If any parameters are left out, default settings will be used."
expect_row 23 "exit=0"
expect_row 24 'e2e$'
echo "usage screen: ok"
