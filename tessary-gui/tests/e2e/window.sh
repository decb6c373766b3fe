#!/usr/bin/env bash
# The window as the learner meets it: it opens titled "Tessary" at its size,
# shows the theme, writes no toolkit settings file, and ends with status 0
# when closed. The window system's failures end it with "Error: ..." and 1.
# Usage: window.sh PROGRAM XHELPER CASE
NAME="window-$3"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

no_ini() {
  local f
  for f in "$WORK/cwd/imgui.ini" "$HOME/imgui.ini"; do
    [ ! -e "$f" ] || fail "the toolkit wrote $f"
  done
}

case "$3" in
opens)
  start_xvfb
  start_app
  wait_window
  props=$(xprop -id "$WIN")
  grep -qF 'WM_NAME(STRING) = "Tessary"' <<<"$props" || fail "title: $props"
  grep -qF 'WM_CLASS(STRING) = "Tessary", "Tessary"' <<<"$props" || fail "class: $props"
  grep -qF 'program specified minimum size: 900 by 640' <<<"$props" || fail "size hints: $props"
  grep -qF 'WM_DELETE_WINDOW' <<<"$props" || fail "no close protocol: $props"
  geometry=$(xwininfo -id "$WIN")
  grep -qE 'Width: 1120$' <<<"$geometry" || fail "width: $geometry"
  grep -qE 'Height: 780$' <<<"$geometry" || fail "height: $geometry"
  # The bottom right corner is panel background on every screen.
  wait_pixel 1110 770 "22 22 29"
  # Both backgrounds fill large flat areas: a tenth of the window at least.
  big() { (($(colour_count "$1") > 1120 * 780 / 10)); }
  poll "the window background (31, 31, 40)" big "31 31 40"
  big "22 22 29" || fail "too little panel background (22, 22, 29)"
  screenshot opens
  no_ini
  close_window
  expect_exit 0 "after the window was closed"
  [ ! -s "$WORK/stderr" ] || fail "a message on closing"
  no_ini
  ;;
paced)
  # Whatever the screen asks for, the loop waits at least a display frame
  # between frames: swapping does not wait here, so a loop that spins shows
  # hundreds of frames a second.
  start_xvfb
  start_app
  wait_window
  big() { (($(colour_count "$1") > 1120 * 780 / 10)); }
  poll "the first frame" big "31 31 40"
  shown=$(frames_in 3)
  ((shown <= 3 * 65)) || fail "$shown frames in 3 s"
  close_window
  expect_exit 0 "after the window was closed"
  ;;
keys)
  # Keys reach the program through the window: Enter starts the selected
  # unit (the lessons panel goes), Esc leaves it (the panel is back).
  start_xvfb
  start_app
  wait_window
  panel="31 31 40"
  wait_pixel 8 400 "$panel"
  press Return
  wait_pixel_not 8 400 "$panel"
  press Escape
  wait_pixel 8 400 "$panel"
  close_window
  expect_exit 0 "after the window was closed"
  ;;
no-display)
  start_app -u DISPLAY -u WAYLAND_DISPLAY
  expect_exit 1 "without a display"
  [ "$(wc -l <"$WORK/stderr")" -eq 1 ] || fail "not one line of error"
  grep -q '^Error: .' "$WORK/stderr" || fail "no 'Error: ' line"
  no_ini
  ;;
destroyed)
  # A window destroyed from outside (not closed): the program's next request
  # on it fails, and it says so rather than leave Xlib's message.
  start_xvfb
  start_app
  wait_window
  wait_pixel 1110 770 "22 22 29"
  xdotool windowclose "$WIN" || fail "xdotool could not destroy the window"
  expect_exit 1 "after its window was destroyed"
  grep -q '^Error: X protocol error: ' "$WORK/stderr" || fail "no error message"
  ! grep -q 'X Error of failed request' "$WORK/stderr" || fail "Xlib's own message"
  ;;
server-lost)
  start_xvfb
  start_app
  wait_window
  wait_pixel 1110 770 "22 22 29"
  kill "$XVFB_PID"
  XVFB_PID=
  expect_exit 1 "after the X server went away"
  grep -q '^Error: lost the connection to the X server' "$WORK/stderr" || fail "no error message"
  [ "$(wc -l <"$WORK/stderr")" -eq 1 ] || fail "more than one line on standard error"
  ;;
*)
  echo "usage: window.sh PROGRAM XHELPER opens|paced|keys|no-display|destroyed|server-lost"
  exit 2
  ;;
esac
echo "$NAME: ok"
