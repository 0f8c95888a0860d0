#!/usr/bin/env bash
# README.DOC through the pager from the instructions page: the notice, less to the end of the file
# and back on the next forward key; Ctrl+C ends only the pager; an installed program finds its
# installed copy; with no pager on the PATH the program shows the file itself; a README.DOC that is
# missing or cannot be read is said on the program's own screen, which waits, with less or without.
source "$(dirname "$0")/lib.sh"
README="$(dirname "$0")/../../README.DOC"

LAST_LINE=$(grep -v '^ *$' "$README" | tail -n 1)

# page_to_end PROMPT: Space, one page at a time, until the pager's prompt at the end shows.
page_to_end() {
  local pages=0 before
  while ! screen | grep -Eq -- "$1"; do
    [ $((pages += 1)) -le 20 ] || fail "no end after 20 pages"
    before=$(screen)
    press Space
    wait_for_change "$before"
  done
}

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
wait_idle
screen | grep -q 'Press RETURN to continue' || fail "the notice did not wait for ENTER"
press Enter
wait_for 'LATEST INFORMATION FOR THE USER'
# Page by page to the end: the last page stays until one more forward key.
page_to_end '^\(END\)'
screen | grep -q "$LAST_LINE" || fail "the last page does not show the end of README.DOC"
wait_idle
screen | grep -q '^(END)' || fail "the pager did not wait on its last page"
press Space
wait_for '\(Q\)uit  -  \(M\)ore'
expect_row 24 "                               (Q)uit  -  (M)ore"

# q leaves at once from the first page.
press m
wait_for 'Press RETURN to continue'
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

# Neither less nor more on the PATH (a folder with only the program): README.DOC in the program's
# own pager, a page at a time to its end, then back to the instructions; q and Ctrl+C leave too.
mkdir "$WORK/no-pager"
ln -s "$BIN" "$WORK/no-pager/quill_ex"
type_line "clear; cd '$WORK' && PATH='$WORK/no-pager' quill_ex; echo exit=\$?"
wait_for 'Press ENTER to continue'
press Enter 1 m
wait_for 'Press RETURN to continue'
press Enter
wait_for 'README\.DOC -- More -- \([0-9]+%\)'
expect_row 1 "$(head -n 1 "$README")"
page_to_end 'README\.DOC -- End --'
expect_row 24 "$LAST_LINE"
wait_idle
screen | grep -q 'README\.DOC -- End --' || fail "the program's pager did not wait on its last page"
press Space
wait_for '\(Q\)uit  -  \(M\)ore'
for leave in q C-c; do
  press m
  wait_for 'Press RETURN to continue'
  press Enter
  wait_for 'README\.DOC -- More --'
  press "$leave"
  wait_for '\(Q\)uit  -  \(M\)ore'
done
screen | grep -q '  QUILLONS is a program designed to calculate the attenuation or insertion' ||
  fail "the instructions did not come back after the program's pager"
press q q
wait_for '^exit=0$'
screen | grep -q 'fatal error' && fail "no pager ended the program with a fatal error"

# Missing (in a folder without one, and none installed beside the program) or a folder: the one
# sentence on the program's own screen, which waits for a key that leaves it, with less and
# without a pager alike; then the instructions.
mkdir -p "$WORK/missing" "$WORK/folder/README.DOC"
for place in missing folder; do
  for path in "$PATH" "$WORK/no-pager"; do
    type_line "clear; cd '$WORK/$place' && PATH='$path' '$BIN'; echo exit=\$?"
    wait_for 'Press ENTER to continue'
    press Enter 1 m
    wait_for 'Press RETURN to continue'
    press Enter
    wait_for '^README\.DOC: the file cannot be read\.$'
    expect_row 25 " README.DOC -- End --   Space: back to QUILLONS   B: page before"
    press x b Up 2
    wait_idle
    screen | grep -q '^README\.DOC: the file cannot be read\.$' ||
      fail "$place README.DOC with PATH=$path: the sentence did not wait for a key"
    press Space
    wait_for '\(Q\)uit  -  \(M\)ore'
    press q q
    wait_for '^exit=0$'
  done
done
echo "readme: ok"
