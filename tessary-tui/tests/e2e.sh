#!/usr/bin/env bash
# End to end: the real tessary-tui in tmux, with its home in a scratch folder.
# Types a whole first drill from the screen, continues past the outcome
# guard, quits; then F1 while typing, quitting mid-drill, and the set-up
# failure. Waits on screen text, never on fixed delays.
set -euo pipefail

NAME=e2e
source "$(dirname "$0")/e2e_lib.sh"

type_text() {
  local text=$1
  # tmux would take a trailing ";" as the end of its command.
  if [[ $text == *";" ]]; then text="${text%;}\\;"; fi
  t send-keys -t e2e -l -- "$text"
}

now_ms() { date +%s%3N; }

# From the overview of a new start through the first unit's intro into its
# first drill.
begin_first_drill() {
  wait_for "T E S S A R Y"
  t send-keys -t e2e Enter
  wait_for "Press any key to begin."
  t send-keys -t e2e Enter
}

HOME1="$WORK/home1"
DATA1="$HOME1/data/tessary"
mkdir -p "$HOME1"

echo "e2e: a whole first drill"
start_in "$HOME1"
wait_for "Next reward  9 more units in Home"
begin_first_drill
wait_for "Start typing when ready."
wait_for "┌ Type this"
TEXT=$(drill_text)
[ -n "$TEXT" ] || fail "no drill text on the screen"
echo "e2e: typing: $TEXT"
type_text "$TEXT"
wait_for "Meet the key passed"
SHOWN=$(now_ms)
wait_for "nothing. Flawless."
# Enter straight away falls into the outcome guard; keep pressing until the
# next step begins, then check that it took the guard's 600 ms.
until screen | grep -qF "Start typing when ready."; do
  t send-keys -t e2e Enter
  (($(now_ms) - SHOWN < 5000)) || fail "Enter did not continue after the outcome"
  sleep 0.05
done
ELAPSED=$(($(now_ms) - SHOWN))
((ELAPSED >= 600)) || fail "the outcome screen took a key after ${ELAPSED} ms"
screen | grep -qF "Blend" || fail "the next step is not Blend"
t send-keys -t e2e C-c
expect_exit 0 "after quitting"
[ ! -s "$WORK/stderr" ] || fail "unexpected output: $(cat "$WORK/stderr")"

PROFILE="$DATA1/profile.json"
[ -f "$PROFILE" ] || fail "no profile.json"
[ "$(grep -c '"unit":' "$PROFILE")" = 1 ] || fail "profile.json does not hold exactly one record"
grep -qF '"unit": "fj"' "$PROFILE" || fail "the record is not of the first unit"
grep -qF '"step": "meet"' "$PROFILE" || fail "the record is not of the first step"
grep -qF '"passed": true' "$PROFILE" || fail "the record did not pass"
grep -qF '"errors": 0' "$PROFILE" || fail "the record has errors"
grep -qF "\"chars\": ${#TEXT}," "$PROFILE" || fail "the record is not of the ${#TEXT} characters typed"
[ ! -e "$DATA1/config.toml" ] || fail "config.toml written without a settings change"
cp "$PROFILE" "$WORK/profile.before"

echo "e2e: F1 while typing writes config.toml"
start_in "$HOME1"
begin_first_drill
wait_for "F1 hide keyboard"
t send-keys -t e2e F1
wait_for "F1 show keyboard"
[ -f "$DATA1/config.toml" ] || fail "F1 did not write config.toml"
grep -Eq '^show_keyboard *= *false' "$DATA1/config.toml" || fail "config.toml: $(cat "$DATA1/config.toml")"
t send-keys -t e2e Escape
wait_for "T E S S A R Y"
t send-keys -t e2e q
expect_exit 0 "after q"
cmp -s "$PROFILE" "$WORK/profile.before" || fail "profile.json changed without a finished drill"

echo "e2e: quitting mid-drill writes nothing"
HOME2="$WORK/home2"
mkdir -p "$HOME2"
start_in "$HOME2"
begin_first_drill
wait_for "Start typing when ready."
TEXT=$(drill_text)
type_text "${TEXT:0:5}"
wait_for "Next: "
until ! screen | grep -qF "Start typing when ready."; do sleep 0.02; done
t send-keys -t e2e C-c
expect_exit 0 "after quitting mid-drill"
[ -z "$(find "$HOME2" -type f)" ] || fail "files written: $(find "$HOME2" -type f)"

echo "e2e: a terminal that cannot be set up"
start_in "$HOME2" no-such-terminal
expect_exit 101 "for an unknown terminal"
grep -qF 'failed to initialize terminal: unknown terminal type "no-such-terminal"' "$WORK/stderr" ||
  fail "stderr: $(cat "$WORK/stderr")"
set +e
HOME="$HOME2" XDG_DATA_HOME="$HOME2/data" TERM=xterm "$BIN" </dev/null >"$WORK/out" 2>"$WORK/stderr"
STATUS=$?
set -e
[ "$STATUS" = 101 ] || fail "exit status $STATUS without a terminal"
grep -qF 'failed to initialize terminal: ' "$WORK/stderr" || fail "stderr: $(cat "$WORK/stderr")"
[ ! -s "$WORK/out" ] || fail "output without a terminal"

echo "e2e: 4 passed, 0 failed"
