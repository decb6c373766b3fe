#!/usr/bin/env bash
# End to end: the settings and help screens of the real tessary-tui in tmux,
# with its home in a scratch folder. Toggles each setting and checks
# config.toml after every key, reads the settings back after a restart, and
# looks for the real file paths on both screens. Waits on screen text, never
# on fixed delays.
set -euo pipefail

NAME=e2e-settings
source "$(dirname "$0")/e2e_lib.sh"

# Polls until config.toml holds `name = value`.
wait_config() {
  local deadline=$((SECONDS + 10))
  until [ -f "$CONFIG" ] && grep -Eq "^$1 *= *$2\$" "$CONFIG"; do
    ((SECONDS < deadline)) || fail "config.toml without $1 = $2: $(cat "$CONFIG" 2>/dev/null)"
    sleep 0.02
  done
}

start() {
  start_in "$HOME1"
  wait_for "T E S S A R Y"
}

# Short enough that "Saved to" and "Profile:" keep their path on one row.
HOME1="$WORK/h"
DATA1="$HOME1/data/tessary"
CONFIG="$DATA1/config.toml"
mkdir -p "$HOME1"

# The bar of the highlighted row: black (16, which bold leaves black) on
# yellow, bold, 25 columns.
BAR=$'\e[1m\e[38;5;16m\e[48;5;220m'

echo "e2e-settings: toggling every setting writes config.toml"
start
t send-keys -t e2e o
wait_for "┌ Settings"
wait_for "Saved to $CONFIG"
screen | grep -qF "[ ] Allow skipping" || fail "allow skipping is not off by default"
screen | grep -qF "[x] Show keyboard" || fail "show keyboard is not on by default"
screen | grep -qF "[x] Finger colours" || fail "finger colours are not on by default"
poll styled "${BAR} [ ] Allow skipping      "
[ ! -e "$CONFIG" ] || fail "config.toml written before any change"

t send-keys -t e2e Space
wait_for "[x] Allow skipping"
wait_config allow_skipping true
wait_config show_keyboard true
wait_config show_fingers true

t send-keys -t e2e j
poll styled "${BAR} [x] Show keyboard       "
t send-keys -t e2e Enter
wait_for "[ ] Show keyboard"
wait_config show_keyboard false

# Up twice from the second row: the first, then round to the last.
t send-keys -t e2e Up Up
poll styled "${BAR} [x] Finger colours      "
t send-keys -t e2e Space
wait_for "[ ] Finger colours"
wait_config show_fingers false
wait_config allow_skipping true

t send-keys -t e2e Escape
wait_for "T E S S A R Y"

echo "e2e-settings: the help screen shows the real profile path"
t send-keys -t e2e '?'
wait_for "┌ Help"
wait_for "Profile: $DATA1/profile.json"
wait_for "Ctrl+C quit"
t send-keys -t e2e q
wait_for "T E S S A R Y"
t send-keys -t e2e h
wait_for "Profile: $DATA1/profile.json"
t send-keys -t e2e Escape
wait_for "T E S S A R Y"
t send-keys -t e2e s
wait_for "Speed history (no drills yet)"
t send-keys -t e2e Escape
wait_for "T E S S A R Y"
t send-keys -t e2e q
expect_exit 0 "after q"
[ ! -s "$WORK/stderr" ] || fail "unexpected output: $(cat "$WORK/stderr")"
[ ! -e "$DATA1/profile.json" ] || fail "profile.json written without a drill"

echo "e2e-settings: a restart reads the saved settings"
start
t send-keys -t e2e o
wait_for "┌ Settings"
wait_for "[x] Allow skipping"
screen | grep -qF "[ ] Show keyboard" || fail "show keyboard came back on"
screen | grep -qF "[ ] Finger colours" || fail "finger colours came back on"
t send-keys -t e2e C-c
expect_exit 0 "after Ctrl+C"

echo "e2e-settings: 3 passed, 0 failed"
