#!/usr/bin/env bash
# The course as a learner meets it in the window: Enter opens the first
# unit's intro, typing the drill through gives its outcome and one record
# in profile.json, Esc on the intro keeps nothing, and the next start of the
# program shows the progress.
# Usage: course.sh PROGRAM XHELPER CASE
NAME="course-$3"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

PROFILE="$DATA_FOLDER/profile.json"
SIDE_PANEL="31 31 40" # the lessons panel, at (8, 400) on the overview only
CARD="31 31 40"
# Right of "Start (Enter)" on the unit card: the line "Best … · … attempts"
# once the unit has records, plain card before.
BEST_LINE="626 300 180 20" # X Y W H, split where used

overview_shown() {
  wait_pixel 8 400 "$SIDE_PANEL"
  # The unit page is drawn too, not only the panel behind it.
  poll "the unit card" flat 1000 300 40 20 "$CARD"
}

start_first_unit() {
  overview_shown
  press Return
  wait_pixel_not 8 400 "$SIDE_PANEL"
}

# How many records profile.json holds, and fields of its last one.
records() { grep -c '"unit": ' "$PROFILE"; }
field() { grep -o "\"$1\": [^,]*" "$PROFILE" | tail -n 1 | sed 's/^[^:]*: //'; }

# The outcome card is shown and, its fade over, the window rests: nothing
# asks for another frame.
at_rest() { [ "$(frames_in 1)" = 0 ]; }

case "$3" in
first-drill)
  start_xvfb
  start_app
  wait_window
  overview_shown
  flat $BEST_LINE "$CARD" || fail "a best speed before any drill"
  screenshot overview
  start_first_unit
  screenshot intro
  [ ! -e "$PROFILE" ] || fail "a profile before the drill ended"
  # Any characters end the drill once it has as many as its text: the first
  # key also leaves the intro and is typed. Once the outcome shows, further
  # keys do nothing there.
  sent=0
  deadline=$((SECONDS + DEADLINE))
  until [ -e "$PROFILE" ]; do
    ((SECONDS < deadline)) || fail "no profile.json after $sent characters"
    type_text ffffffffff
    sent=$((sent + 10))
    ((sent == 20)) && screenshot typing
  done
  [ "$(records)" = 1 ] || fail "not one record: $(cat "$PROFILE")"
  [ "$(field unit)" = '"fj"' ] || fail "the record is not of the first unit: $(cat "$PROFILE")"
  [ "$(field step)" = '"meet"' ] || fail "the record is not of the first step: $(cat "$PROFILE")"
  chars=$(field chars)
  # Every character typed is one keystroke on one of the text's keys.
  hits=$(grep -o '"hits": [0-9]*' "$PROFILE" | awk '{s += $2} END {print s}')
  ((chars >= 20 && chars <= sent)) || fail "chars $chars after $sent characters typed"
  ((hits == chars)) || fail "$hits keystrokes counted for a text of $chars characters"
  poll "the outcome card to rest" at_rest
  screenshot outcome
  close_window
  expect_exit 0 "after the window was closed"
  [ "$(records)" = 1 ] || fail "closing the window changed the records"

  start_app
  wait_window
  overview_shown
  poll "the unit's best speed on its card" eval "! flat $BEST_LINE '$CARD'"
  screenshot progress
  close_window
  expect_exit 0 "after the window was closed again"
  ;;
intro-esc)
  start_xvfb
  start_app
  wait_window
  start_first_unit
  press Escape
  overview_shown
  # And once more after a key has begun the drill.
  press Return
  wait_pixel_not 8 400 "$SIDE_PANEL"
  type_text f
  press Escape
  overview_shown
  close_window
  expect_exit 0 "after the window was closed"
  [ ! -e "$PROFILE" ] || fail "a profile after leaving: $(cat "$PROFILE")"
  ;;
*)
  echo "usage: course.sh PROGRAM XHELPER first-drill|intro-esc"
  exit 2
  ;;
esac
echo "$NAME: ok"
