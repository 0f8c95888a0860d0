#!/usr/bin/env bash
# Measures quill_ex as a user meets it: the time from start to the title screen with its ENTER
# prompt (median of 5 starts), and the CPU time the program uses in 5 s of waiting at that prompt.
# Goals: under 20 ms to the title screen, under 0.01 s of CPU while waiting.
set -euo pipefail

BIN=$(readlink -f "${1:-build/quill_ex}")
SERVER="quill-bench-$$"
trap 'tmux -L "$SERVER" kill-server 2>/dev/null || true' EXIT
tmux -L "$SERVER" -f /dev/null new-session -d -x 80 -y 25 -s main "env TERM=tmux-256color bash --norc --noprofile"

shows_prompt() { tmux -L "$SERVER" capture-pane -t main -p | grep -q 'Press ENTER to continue'; }
[ -x "$BIN" ] || { echo "no program at $BIN" >&2; exit 1; }
# Waits at most 10 s for the prompt to appear (or, with "gone", to disappear).
await_prompt() {
  local deadline=$((SECONDS + 10))
  while if [ "${1:-}" = gone ]; then shows_prompt; else ! shows_prompt; fi; do
    [ $SECONDS -lt $deadline ] || { echo "the title screen did not appear" >&2; exit 1; }
  done
}

times=()
for run in 1 2 3 4 5; do
  tmux -L "$SERVER" send-keys -t main "clear" Enter
  sleep 0.2
  start=$(date +%s%N)
  tmux -L "$SERVER" send-keys -t main "'$BIN'" Enter
  await_prompt
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
  if [ "$run" -lt 5 ]; then
    tmux -L "$SERVER" send-keys -t main Enter
    await_prompt gone
    tmux -L "$SERVER" send-keys -t main q  # the menu's Quit
  fi
done
median_us=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)

pid=$(pgrep -P "$(tmux -L "$SERVER" display-message -p -t main '#{pane_pid}')" | head -n 1)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 5
after=$(ticks)
hz=$(getconf CLK_TCK)
tmux -L "$SERVER" send-keys -t main Enter q

awk -v us="$median_us" 'BEGIN { printf "start to title screen: %.1f ms (median of 5, includes the shell and tmux)\n", us / 1000 }'
awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "CPU while waiting 5 s at the prompt: %.3f s\n", t / hz }'
