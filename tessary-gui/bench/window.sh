#!/usr/bin/env bash
# The running window's costs on a virtual X server with software OpenGL:
# time to the window shown and to the first drawn frame, anonymous resident
# memory, and CPU and frames over a period with no input, next to a bare
# window that only clears and swaps at a given rate.
# Usage: window.sh BUILD_FOLDER [seconds [frames per second of the floor]]
#   PROBE="X Y R G B": a pixel only the first frame paints (default: the
#   inside of the toolkit's default window at (300, 300)).
set -euo pipefail
BUILD=$(realpath "$1")
SECS=${2:-10}
RATE=${3:-30}
PROBE=${PROBE:-300 300 31 31 40}
GUI="$BUILD/tessary-gui"
WORK=$(mktemp -d)
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/data"
mkdir -p "$HOME"
XVFB_PID=
PIDS=()
cleanup() {
  for p in "${PIDS[@]}" $XVFB_PID; do kill "$p" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

exec {fd}>"$WORK/display"
Xvfb -displayfd "$fd" -screen 0 1400x1000x24 -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB_PID=$!
exec {fd}>&-
until [ -s "$WORK/display" ]; do sleep 0.02; done
export DISPLAY=":$(head -n 1 "$WORK/display")"

# CPU time of all the process's threads (the GL driver has its own), in ns.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }
cpu_over() {
  local a b
  a=$(cpu_ns "$1")
  sleep "$SECS"
  b=$(cpu_ns "$1")
  echo $((b - a))
}
anonymous_mb() { awk '/^Anonymous:/ {printf "%.1f", $2 / 1024}' /proc/"$1"/smaps_rollup; }

# Starts a program, waits for its window and its probe pixel, then reports
# its start-up, memory and CPU over the period with no input.
# Usage: measure NAME "X Y R G B" PROGRAM...
measure() {
  local name=$1 probe=$2 pid ns
  shift 2
  # shellcheck disable=SC2086
  "$GUI/tessary-xhelper" startup $probe "$@" >"$WORK/startup" ||
    { echo "$name: the window or its first frame did not come"; exit 1; }
  pid=$(awk '/^pid/ {print $2}' "$WORK/startup")
  window=$(awk '/^window/ {print $2}' "$WORK/startup")
  PIDS+=("$pid")
  awk -v n="$name" '/_ms/ {printf "%s, %s: %s ms\n", n, $1, $2}' "$WORK/startup"
  sleep 1
  echo "$name, anonymous memory: $(anonymous_mb "$pid") MB"
  "$GUI/tessary-xhelper" frames "$window" "$SECS" >"$WORK/frames" &
  ns=$(cpu_over "$pid")
  wait $!
  awk -v n="$name" -v ns="$ns" -v s="$SECS" -v f="$(cat "$WORK/frames")" \
    'BEGIN { printf "%s, no input: %.2f ms CPU in %d s, %d frames", n, ns / 1e6, s, f;
             if (f > 0) printf ", %.2f ms a frame", ns / 1e6 / f; printf "\n" }'
  kill "$pid"
}

measure tessary "$PROBE" "$GUI/tessary"
# The floor: the first frame is its first clear.
measure "bare clear and swap at $RATE Hz" "5 5 22 22 29" "$GUI/tessary-gui-bare-window" "$RATE"
