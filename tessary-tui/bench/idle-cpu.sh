#!/usr/bin/env bash
# CPU time the running program takes, in a tmux pane of 80 x 24 as a new
# learner would run it: idle for 10 s on the overview, idle for 10 s on the
# typing screen before the first key, then per keystroke while typing the
# first drill at 20 keys a second (key handling and every redraw between).
# CPU is the run time of all the process's threads from schedstat, in
# nanoseconds, so short costs are not lost to clock-tick rounding.
# Usage: idle-cpu.sh path/to/tessary-tui
set -euo pipefail

NAME=idle-cpu
source "$(dirname "$0")/../tests/e2e_lib.sh"

# `exec`, so that the pane's process is the program itself.
t -f /dev/null new-session -d -s e2e -x 80 -y 24 \
  "exec env HOME='$WORK' XDG_DATA_HOME='$WORK/data' TERM=tmux-256color '$BIN'"
wait_for "T E S S A R Y"
PID=$(t display -p -t e2e '#{pane_pid}')

# Run time of every thread of the program so far, in nanoseconds.
cpu_ns() { cat /proc/"$PID"/task/*/schedstat | awk '{ n += $1 } END { printf "%d\n", n }'; }
now_us() { echo "${EPOCHREALTIME/./}"; }
# Sleeps until the wall clock reaches $1 microseconds.
sleep_until() {
  local left=$(($1 - $(now_us)))
  if ((left > 0)); then sleep "$(printf '0.%06d' "$left")"; fi
}
idle() {
  local a b
  sleep 0.5 # let the first frames of the screen settle
  a=$(cpu_ns)
  sleep 10
  b=$(cpu_ns)
  awk -v d=$((b - a)) -v what="$1" \
    'BEGIN { printf "%s: %.2f ms CPU in 10 s (goal: under 5 ms)\n", what, d / 1e6 }'
}

idle "idle on the overview"
t send-keys -t e2e Enter
wait_for "Press any key to begin."
t send-keys -t e2e Enter
wait_for "Start typing when ready."
wait_for "┌ Type this"
TEXT=$(drill_text)
idle "idle on the typing screen"

# All but the last character, so the drill stays open (finishing saves).
KEYS=$((${#TEXT} - 1))
((KEYS > 0)) || fail "no drill text on the screen"
a=$(cpu_ns)
start=$(now_us)
for ((i = 0; i < KEYS; i++)); do
  sleep_until $((start + i * 50000))
  t send-keys -t e2e -l -- "${TEXT:i:1}"
done
sleep_until $((start + KEYS * 50000))
b=$(cpu_ns)
awk -v d=$((b - a)) -v n="$KEYS" 'BEGIN {
  printf "typing at 20 keys/s: %.3f ms CPU per keystroke over %d keys (goal: under 0.05 ms)\n",
    d / n / 1e6, n }'
t send-keys -t e2e C-c
