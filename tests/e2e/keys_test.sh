#!/usr/bin/env bash
# Keys arrive whole: with TERM=xterm-256color the terminal database lists neither tmux's Home and
# End nor rxvt's F1 nor the paste markers, and Alt+key is ESC and the key; none of them may act as
# the characters inside them. Nor may the replies a terminal sends to queries (OSC, DCS, APC, PM
# strings), which are no keys at all.
source "$(dirname "$0")/lib.sh"

raw() { tmux -L "$SERVER" send-keys -t main -H "$@"; }
hex() { printf '%s' "$1" | od -An -tx1 -v; }

start_shell 80 25
type_line "TERM=xterm-256color '$BIN'; echo exit=\$?"
wait_for 'Press ENTER to continue'
press Enter
wait_for 'Press Choice'

# At the menu: End ("4" quits), Home ("1" opens the instructions), F1 of rxvt and PuTTY, the start
# of a bracketed paste, and Alt+1, Alt+2, Alt+4, Alt+Q, Alt+G. Then 3: only if every one of them
# was ignored does it open attenuation-mode job entry.
press End
press Home
raw $(hex $'\e[11~')
raw $(hex $'\e[200~')
press M-1
press M-2
press M-4
press M-Q
press M-G
raw $(hex $'\e[1;5A\e[4;2~\e[97;5u\eOq\e[[A')
press 3
wait_for 'Ostrel TAVRIN Attenuation Calculator'
screen | grep -q 'Insertion Loss Calculator' && fail "a key at the menu chose insertion loss"
press q
wait_for 'Press Choice'

# Home in the frequency field types nothing ("1" today); a bracketed paste types its text.
press 2
wait_for 'ENTER FREQUENCY BETWEEN'
press Home
raw $(hex $'\e[H\e[7~\eOH')
raw $(hex $'\e[200~2400\e[201~')
press Enter
wait_for 'FREQUENCY: +2400 MHz'

# End in a connector field chooses nothing ("4", TYPE F, today); 1 then chooses TYPE N.
wait_for 'ENTER 1-7 FOR CONNECTOR #1:'
press End
raw $(hex $'\e[F\e[8~\eOF')
press 1
wait_for 'ENTER 1-7 FOR CONNECTOR #2:'
screen | grep -Eq 'CONNECTOR #1: +TYPE N' || fail "connector 1 is not TYPE N"

press q
wait_for 'Press Choice'

# Replies in an empty frequency field change nothing (whole, they once typed "11" and more);
# then 2400 is taken as typed.
press 2
wait_for 'ENTER FREQUENCY BETWEEN'
wait_idle
before=$(screen)
raw $(hex $'\e]11;rgb:1e1e/1e1e/1e1e\e\\')
raw $(hex $'\e]10;rgb:ffff/ffff/ffff\a\eP1$r0;1m\e\\\e_Gi=31;OK\e\\\e^42\e\\')
raw $(hex $'\e]lQUILL_EX WINDOW\e\\\eP1+r636f=3136\e\\')
wait_idle
[ "$(screen)" = "$before" ] || fail "a terminal's reply changed the empty frequency field"
tmux -L "$SERVER" send-keys -t main -l 2400
press Enter
wait_for 'FREQUENCY: +2400 MHz'

press q
wait_for 'Press Choice'
press 4
wait_for '^exit=0$'
echo "keys: ok"
