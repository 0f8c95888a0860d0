# Shared helpers for the end-to-end tests: a private tmux server per test, a shell in one pane,
# and waits that poll the pane for text instead of sleeping.
set -euo pipefail

BIN=$(readlink -f "$1")
SERVER="quill-e2e-$$-$RANDOM"
WORK=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null || true; tmux -L "$SERVER" kill-server 2>/dev/null || true; rm -rf "$WORK" 2>/dev/null || true' EXIT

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

# Every wait is for a state and returns as soon as it is there; the deadline only ends a test that
# has already failed, so it is generous enough for a loaded machine with two cores.
E2E_DEADLINE=${E2E_DEADLINE:-120}

# wait_for PATTERN [SECONDS]: until the pane shows a line matching the extended regex.
wait_for() {
  local deadline=$((SECONDS + ${2:-$E2E_DEADLINE}))
  while ! screen | grep -Eq -- "$1"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for: $1"
    sleep 0.05
  done
}

# wait_for_change BEFORE: until the pane shows something other than BEFORE (an earlier `screen`).
wait_for_change() {
  local deadline=$((SECONDS + E2E_DEADLINE))
  while [ "$(screen)" = "$1" ]; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for the screen to change"
    sleep 0.05
  done
}

# wait_for_screen EXPECTED MESSAGE: until the pane shows exactly EXPECTED (an earlier `screen`).
# A prompt that stays on the screen under a box is no sign that the box has gone.
wait_for_screen() {
  local deadline=$((SECONDS + E2E_DEADLINE))
  while [ "$(screen)" != "$1" ]; do
    [ $SECONDS -lt $deadline ] || fail "$2"
    sleep 0.05
  done
}

# foreground_pid: the innermost process in the pane, the one that reads the keys (the pager while
# it runs, else the program, else the shell).
foreground_pid() {
  local pid child
  pid=$(tmux -L "$SERVER" display-message -p -t main '#{pane_pid}')
  while child=$(pgrep -P "$pid" | head -n 1) && [ -n "$child" ]; do pid=$child; done
  echo "$pid"
}

# waits_for_key PID TTY: the process is blocked reading the terminal, or polling without a time-out.
# Where the system call cannot be seen (not root, and ptrace restricted), a sleeping process counts.
waits_for_key() {
  local call fd timeout
  if ! read -r call fd _ timeout _ < "/proc/$1/syscall" 2> /dev/null; then
    [ "$(awk '{ print $3 }' "/proc/$1/stat" 2> /dev/null)" = S ]
    return
  fi
  case "$call" in
    0) [ "$(readlink "/proc/$1/fd/$((fd))" 2> /dev/null)" = "$2" ] ;;   # read
    7) [ "$timeout" = 0xffffffff ] || [ "$timeout" = 0xffffffffffffffff ] ;; # poll, no time-out
    271) [ "$timeout" = 0x0 ] ;;                                              # ppoll, no time-out
    *) return 1 ;;
  esac
}

# tty_queues TTY: the bytes typed that nobody has read, and those written that tmux has not read.
tty_queues() {
  perl -e 'use Fcntl; sysopen(my $t, $ARGV[0], O_RDONLY | O_NOCTTY | O_NONBLOCK) or die "$!\n";
    my ($in, $out) = (pack("i", 0), pack("i", 0));
    ioctl($t, 0x541B, $in) and ioctl($t, 0x5411, $out) or die "$!\n";   # FIONREAD, TIOCOUTQ
    print unpack("i", $in), " ", unpack("i", $out), "\n"' "$1"
}

# wait_idle: until the process in the pane has read every key sent to it, drawn what they did and
# waits for the next key; then a screen that did not change shows that the keys changed nothing.
wait_idle() {
  local deadline=$((SECONDS + E2E_DEADLINE)) tty pid settled=0
  tty=$(tmux -L "$SERVER" display-message -p -t main '#{pane_tty}')
  while [ $settled -lt 2 ]; do
    # A round trip to the server first: keys it has taken are written to the terminal by then.
    tmux -L "$SERVER" display-message -p -t main '' > /dev/null
    pid=$(foreground_pid)
    if waits_for_key "$pid" "$tty" && [ "$(tty_queues "$tty")" = "0 0" ]; then
      settled=$((settled + 1))
    else
      settled=0
      [ $SECONDS -lt $deadline ] || fail "timed out waiting for the program to wait for a key"
      sleep 0.05
    fi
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
