#!/usr/bin/env bash
# What the running window costs on a virtual X server with software OpenGL
# (not a test: it prints figures). CPU counts every thread of the process,
# the GL driver's included.
#   - typing: keys at 10 a second on the typing screen: frames a second, CPU
#     a frame, anonymous resident memory;
#   - the same CPU a frame for a bare window that only clears and swaps at
#     60 Hz, the floor of any frame here;
#   - resting screens that ask for no repaint, with no input: the outcome
#     card after its fade, and the statistics of a 300-drill profile.
# Usage: costs.sh PROGRAM XHELPER BARE_WINDOW [seconds]
NAME=costs
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
BARE=$(realpath "$3")
SECS=${4:-10}

# CPU time of all the process's threads, in ns.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }
anonymous_mb() { awk '/^Anonymous:/ {printf "%.1f", $2 / 1024}' /proc/"$1"/smaps_rollup; }
# The program itself, not the subshell that waits for it.
program_pid() { pgrep -P "$APP_PID" -x "$(basename "$BIN" | cut -c1-15)"; }

# Frames and CPU of process $2 over $SECS seconds, while the window rests
# or takes the keys started before.
report() {
  local what=$1 pid=$2 a b frames
  a=$(cpu_ns "$pid")
  frames=$(frames_in "$SECS")
  b=$(cpu_ns "$pid")
  awk -v w="$what" -v ns=$((b - a)) -v s="$SECS" -v f="$frames" 'BEGIN {
    printf "%s: %d frames in %d s (%.1f a second), %.2f ms CPU", w, f, s, f / s, ns / 1e6
    if (f > 0) printf ", %.2f ms a frame", ns / 1e6 / f
    printf "\n" }'
}

start_xvfb

# Typing: 5 s of keys, fewer than the shortest drill of the first unit has
# characters.
start_app
wait_window
wait_pixel 8 400 "31 31 40"
pid=$(program_pid)
press Return
wait_pixel_not 8 400 "31 31 40"
echo "overview then intro, anonymous memory: $(anonymous_mb "$pid") MB"
point_into
xdotool type --delay 100 -- "$(printf 'f%.0s' $(seq 60))" &
typist=$!
SECS=5 report "typing at 10 keys a second" "$pid"
echo "typing, anonymous memory: $(anonymous_mb "$pid") MB"
kill "$typist" 2>/dev/null
wait "$typist" 2>/dev/null
# The rest of the drill, then its outcome at rest.
until [ -e "$DATA_FOLDER/profile.json" ]; do type_text ffffffffff; done
rest() { [ "$(frames_in 1)" = 0 ]; }
poll "the outcome to rest" rest
report "outcome card after its fade, no input" "$pid"
echo "outcome, anonymous memory: $(anonymous_mb "$pid") MB"
close_window
expect_exit 0 "after the window was closed"

# The statistics of a learner with some history, at rest.
write_profile 300
start_app
wait_window
wait_pixel 8 400 "31 31 40"
pid=$(program_pid)
click_at 930 44
wait_pixel 8 400 "22 22 29"
poll "the statistics to rest" rest
report "statistics screen, 300 drills, no input" "$pid"
echo "statistics, anonymous memory: $(anonymous_mb "$pid") MB"
close_window
expect_exit 0 "after the window was closed"

# The floor.
"$BARE" 60 &
bare=$!
found_bare() { WIN=$("$XHELPER" find Bare 2>/dev/null); }
poll "the bare window" found_bare
report "bare clear and swap at 60 Hz" "$bare"
echo "bare window, anonymous memory: $(anonymous_mb "$bare") MB"
kill "$bare"
