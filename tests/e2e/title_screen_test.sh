#!/usr/bin/env bash
# The title screen in its colours, the blinking prompt, keys other than ENTER ignored; ENTER leads
# to the menu and Q leaves the farewell line above the shell prompt.
source "$(dirname "$0")/lib.sh"

start_shell 80 25
type_line "'$BIN'; echo exit=\$?"
wait_for 'Press ENTER to continue'

expect_row 4 "                      V E V A V E   C O R P O R A T I O N"
expect_row 12 "                         TAVRIN Coaxial Cable Assembly"
expect_row 15 "                                  Version $QUILLONS_VERSION"
expect_row 17 "                             Press ENTER to continue"
expect_row 22 "                              All rights reserved."

coloured=$(screen_with_colours)
# Bright white (97) on blue (44) for the text; blinking (5) on red (41) for the prompt.
echo "$coloured" | sed -n 1p | grep -q $'\e\\[97m' || fail "text is not bright white"
echo "$coloured" | sed -n 1p | grep -q $'\e\\[44m' || fail "background is not blue"
echo "$coloured" | sed -n 17p | grep -q $'\e\\[5m\e\\[41m Press ENTER to continue ' || fail "prompt is not blinking on red"

before=$(screen_with_colours)
press x Q 2 Up F1 Escape BSpace Space C-c C-z C-backslash
wait_idle
[ "$(screen_with_colours)" = "$before" ] || fail "a key other than ENTER changed the screen"

press Enter
wait_for 'Press Choice'
expect_row 13 "                          1) (R)ead Instructions"
press q
wait_for '^exit=0$'
expect_row 1 "Thank you for using Ostrel Corporation products."
expect_row 2 "exit=0"
echo "title screen: ok"
