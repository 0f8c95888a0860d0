#!/usr/bin/env bash
# README.DOC through the pager from the instructions page: the notice, less, and back; Ctrl+C ends
# only the pager; an installed program finds its installed copy.
source "$(dirname "$0")/lib.sh"
README="$(dirname "$0")/../../README.DOC"

start_shell 80 25
cp "$README" "$WORK/README.DOC"
type_line "'$BIN'; echo exit=\$?"
wait_for 'Press ENTER to continue'
press Enter
wait_for 'Press Choice'
press r
wait_for '\(Q\)uit  -  \(M\)ore'
press m
wait_for 'Press CTRL\+C anytime to return to QUILLONS\.'
press x Space
sleep 0.3  # the notice waits for ENTER only
screen | grep -q 'Press RETURN to continue' || fail "the notice did not wait for ENTER"
press Enter
wait_for 'LATEST INFORMATION FOR THE USER'
press q
wait_for 'INSTRUCTIONS'
expect_row 24 "                               (Q)uit  -  (M)ore"

press M
wait_for 'Press RETURN to continue'
press Enter
wait_for 'WHAT THE PROGRAM DOES'
press C-c
wait_for '\(Q\)uit  -  \(M\)ore'
press q
wait_for 'Press Choice'
press q
wait_for '^exit=0$'

# Installed: no README.DOC in the current directory, the copy under share/quillons is shown.
mkdir -p "$WORK/prefix/bin" "$WORK/prefix/share/quillons" "$WORK/elsewhere"
cp "$BIN" "$WORK/prefix/bin/quill_ex"
cp "$README" "$WORK/prefix/share/quillons/README.DOC"
type_line "clear; cd '$WORK/elsewhere' && '$WORK/prefix/bin/quill_ex'; echo exit=\$?"
wait_for 'Press ENTER to continue'
press Enter 1 m
wait_for 'Press RETURN to continue'
press Enter
wait_for 'LATEST INFORMATION FOR THE USER'
press q
wait_for 'INSTRUCTIONS'
press q q
wait_for '^exit=0$'
echo "readme: ok"
