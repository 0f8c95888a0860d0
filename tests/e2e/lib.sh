# Shared helpers for the end-to-end tests: a private tmux server per test, a shell in one pane,
# and waits that poll the pane for text instead of sleeping.
set -euo pipefail

BIN=$(readlink -f "$1")
SERVER="quill-e2e-$$-$RANDOM"
WORK=$(mktemp -d)
trap 'tmux -L "$SERVER" kill-server 2>/dev/null || true; rm -rf "$WORK" 2>/dev/null || true' EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen >&2 || true
  exit 1
}

# start_shell WIDTH HEIGHT: a bash in a terminal of that size, in a scratch folder.
start_shell() {
  tmux -L "$SERVER" -f /dev/null new-session -d -x "$1" -y "$2" -s main \
    "cd '$WORK' && env -i HOME='$WORK' PATH='$PATH' LSAN_OPTIONS='${LSAN_OPTIONS:-}' TERM=tmux-256color LANG=C.UTF-8 PS1='e2e\$ ' bash --norc --noprofile"
  tmux -L "$SERVER" set-option -g default-terminal tmux-256color >/dev/null
  wait_for 'e2e\$'
}

type_line() { tmux -L "$SERVER" send-keys -t main -l "$1" && tmux -L "$SERVER" send-keys -t main Enter; }
press() { tmux -L "$SERVER" send-keys -t main "$@"; }
screen() { tmux -L "$SERVER" capture-pane -t main -p; }
screen_with_colours() { tmux -L "$SERVER" capture-pane -t main -p -e; }
resize() { tmux -L "$SERVER" resize-window -t main -x "$1" -y "$2"; }
program_pid() { pgrep -P "$(tmux -L "$SERVER" display-message -p -t main '#{pane_pid}')" | head -n 1; }

# wait_for PATTERN [SECONDS]: until the pane shows a line matching the extended regex.
wait_for() {
  local deadline=$((SECONDS + ${2:-10}))
  while ! screen | grep -Eq -- "$1"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for: $1"
    sleep 0.05
  done
}

# typical_request: from the title screen, the request a user types most (menu key 2, 2400 MHz,
# TYPE N at both ends, 50 ft), up to its results prompt.
typical_request() {
  wait_for 'Press ENTER to continue'
  press Enter
  wait_for 'Press Choice'
  press 2
  wait_for 'ENTER FREQUENCY BETWEEN'
  tmux -L "$SERVER" send-keys -t main -l 2400
  press Enter
  wait_for 'ENTER 1-7 FOR CONNECTOR #1:'
  press 1
  wait_for 'ENTER 1-7 FOR CONNECTOR #2:'
  press 1
  wait_for 'ENTER CABLE LENGTH:'
  tmux -L "$SERVER" send-keys -t main -l 50
  press Enter
  wait_for 'Do another \(Y/N\) - \(P\)rint table'
}

# row N: line N (from 1) of the pane.
row() { screen | sed -n "${1}p"; }

expect_row() {
  local actual
  actual=$(row "$1" | sed 's/ *$//')
  [ "$actual" = "$2" ] || fail "row $1 is '$actual', expected '$2'"
}
