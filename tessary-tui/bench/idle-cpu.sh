#!/usr/bin/env bash
# CPU time the running program takes while idle, on the overview and on the
# typing screen, over 10 s each in a tmux pane of 80 x 24.
# Usage: idle-cpu.sh path/to/tessary-tui
set -euo pipefail
BIN=$(realpath "$1")
WORK=$(mktemp -d)
SOCKET="tessary-idle-$$"
t() { tmux -u -L "$SOCKET" "$@"; }
trap 't kill-server 2>/dev/null || true; rm -rf "$WORK"' EXIT

t -f /dev/null new-session -d -s idle -x 80 -y 24 \
  "exec env HOME='$WORK' XDG_DATA_HOME='$WORK/data' TERM=tmux-256color '$BIN'"
until t capture-pane -p -t idle | grep -qF "T E S S A R Y"; do sleep 0.05; done
PID=$(t display -p -t idle '#{pane_pid}')
HZ=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$PID/stat"; }
measure() {
  local a b
  a=$(ticks)
  sleep 10
  b=$(ticks)
  awk -v d=$((b - a)) -v hz="$HZ" -v what="$1" \
    'BEGIN { printf "%s: %.2f%% of one core (%.2f s CPU in 10 s)\n", what, d / hz * 10, d / hz }'
}
measure "idle on the overview"
t send-keys -t idle Enter
until t capture-pane -p -t idle | grep -qF "Press any key to begin."; do sleep 0.05; done
t send-keys -t idle Enter
until t capture-pane -p -t idle | grep -qF "Start typing when ready."; do sleep 0.05; done
measure "idle on the typing screen"
t send-keys -t idle C-c
