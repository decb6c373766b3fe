#!/usr/bin/env bash
# The screens a learner opens from the overview, in a real window: the
# settings window, whose checkboxes are saved at once; the statistics of a
# learner with a few hundred drills; and the stage celebration (the program
# given for that case starts on it).
# Usage: screens.sh PROGRAM XHELPER CASE
NAME="screens-$3"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

PANEL="22 22 29"

# The window shows one frame after the last input and then rests, when the
# screen asks for no repaint.
at_rest() { [ "$(frames_in 1)" = 0 ]; }

config_is() { [ "$(cat "$DATA_FOLDER/config.toml" 2>/dev/null)" = "$1" ]; }

case "$3" in
settings)
  mkdir -p "$DATA_FOLDER"
  printf 'allow_skipping = false\nshow_keyboard = true\nshow_fingers = false\n' >"$DATA_FOLDER/config.toml"
  start_xvfb
  start_app
  wait_window
  wait_pixel 8 400 "31 31 40"
  # "⚙  Settings" is the rightmost of the unit page's top buttons; the
  # window opens in the middle, its first checkbox (unticked) at (366, 302).
  click_at 1040 44
  wait_pixel 366 302 "42 42 55"
  screenshot settings
  # A click on a checkbox's label ticks it and saves all three at once.
  click_at 435 302
  poll "allow_skipping saved" config_is \
    "$(printf 'allow_skipping = true\nshow_keyboard = true\nshow_fingers = false')"
  click_at 438 374
  poll "show_keyboard saved" config_is \
    "$(printf 'allow_skipping = true\nshow_keyboard = false\nshow_fingers = false')"
  # Esc on the overview closes the window.
  press Escape
  wait_pixel 366 302 "$PANEL"
  close_window
  expect_exit 0 "after the window was closed"
  ;;
stats)
  write_profile 300
  start_xvfb
  start_app
  wait_window
  wait_pixel 8 400 "31 31 40"
  # "📈  Stats" is left of "⚙  Settings". The screen fills one panel.
  click_at 930 44
  wait_pixel 8 400 "$PANEL"
  # The speed chart's amber line runs through the drills of the profile.
  line() { (($(colour_count "255 200 60" 46 122 1028 150) > 300)); }
  poll "the speed chart's line" line
  # The screen asks for no repaint of its own.
  poll "the statistics screen to rest" at_rest
  screenshot stats
  # Resting, its tables have their columns' widths: the first unit's title
  # reaches past where a column with no width yet would cut it.
  flat 200 690 130 12 "42 42 55" && fail "the units table rests unsettled"
  press Escape
  wait_pixel 8 400 "31 31 40"
  close_window
  expect_exit 0 "after the window was closed"
  ;;
celebrate)
  start_xvfb
  start_app
  wait_window
  # The medallion, once the card has sprung up (confetti may pass over it).
  wait_pixel 530 275 "255 200 60"
  # Confetti falls: the window draws frame after frame without input.
  shown=$(frames_in 1)
  ((shown >= 10)) || fail "$shown frames in a second of celebration"
  screenshot celebrate
  close_window
  expect_exit 0 "after the window was closed"
  ;;
*)
  echo "usage: screens.sh PROGRAM XHELPER settings|stats|celebrate"
  exit 2
  ;;
esac
echo "$NAME: ok"
