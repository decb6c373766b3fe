# Shared by the window's end-to-end tests: an X server of the test's own,
# the real program started on it, and polling with deadlines (never fixed
# delays). The script sets NAME, then sources this with the program as $1
# and the X helper as $2.
#
#   start_xvfb                 a new virtual X server; sets DISPLAY
#   start_app [env...]         the program, HOME in the test's folder
#   wait_window [secs]         until the window is there; sets WIN
#   pixel_at X Y               "R G B" of the window's pixel
#   wait_pixel X Y "R G B"     until the pixel has that colour
#   wait_pixel_not X Y "R G B" until it has another
#   colour_count "R G B" [X Y W H]
#                              how many pixels (of the rectangle) have exactly that colour
#   flat X Y W H "R G B"       whether the rectangle is all that colour
#   screenshot NAME            the window as NAME.png (kept in $E2E_SHOTS if set)
#   press KEY...               key presses as xdotool names them (Return, shift+a)
#   type_text TEXT             types TEXT
#   click_at X Y               a left click at the window's point
#   close_window               asks the window to close, as a window manager does
#   expect_exit STATUS WHEN    until the program ends; fails unless with STATUS
#   frames_in SECS             how many frames the window shows in SECS seconds
#   write_profile N            a learner's profile.json of N drills in DATA_FOLDER
BIN=$(realpath "$1")
XHELPER=$(realpath "$2")
SKIP=77

# Loaded machines are slow to start a server and a GL context.
DEADLINE=${E2E_DEADLINE:-60}

if ! command -v Xvfb >/dev/null; then
  if [ "${CI:-}" = true ]; then
    echo "$NAME: FAIL: Xvfb is not installed (scripts/install-deps installs it)"
    exit 1
  fi
  echo "$NAME: SKIP: Xvfb is not installed (scripts/install-deps installs it)"
  exit $SKIP
fi

WORK=$(mktemp -d)
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/data"
mkdir -p "$HOME" "$WORK/cwd"
DATA_FOLDER="$XDG_DATA_HOME/tessary"
XVFB_PID=
APP_PID=
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "$NAME: FAIL: $*"
  if [ -s "$WORK/stderr" ]; then
    echo "--- the program's standard error ---"
    cat "$WORK/stderr"
  fi
  exit 1
}

# Runs "$@" until it succeeds, for at most $DEADLINE seconds; $WHAT names
# what is awaited.
poll() {
  local what=$1 deadline=$((SECONDS + DEADLINE))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.02
  done
}

start_xvfb() {
  local fifo="$WORK/displayfd" number=
  exec {XVFB_FD}>"$fifo"
  Xvfb -displayfd "$XVFB_FD" -screen 0 1400x1000x24 -nolisten tcp -noreset \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec {XVFB_FD}>&-
  # The server writes its display number once it takes connections.
  ready() { number=$(head -n 1 "$fifo") && [ -n "$number" ] && [ "$(wc -l <"$fifo")" -ge 1 ]; }
  poll "the X server" ready
  export DISPLAY=":$number"
}

# Under the sanitizers, leaks are not checked here: the GL driver is loaded
# and unloaded at run time and leaves allocations no one can name (the
# headless tests check the program's own code for leaks).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

start_app() {
  rm -f "$WORK/status"
  (cd "$WORK/cwd" && env "$@" "$BIN" >"$WORK/stdout" 2>"$WORK/stderr"; echo $? >"$WORK/status") &
  APP_PID=$!
}

wait_window() {
  found() { WIN=$("$XHELPER" find Tessary 2>/dev/null); }
  DEADLINE=${1:-$DEADLINE} poll "the window" found
}

pixel_at() { "$XHELPER" pixel "$WIN" "$1" "$2"; }

wait_pixel() {
  is() { [ "$(pixel_at "$1" "$2" 2>/dev/null)" = "$3" ]; }
  poll "the colour $3 at ($1, $2)" is "$@"
}

wait_pixel_not() {
  is_not() { local c; c=$(pixel_at "$1" "$2" 2>/dev/null) && [ "$c" != "$3" ]; }
  poll "a colour other than $3 at ($1, $2)" is_not "$@"
}

colour_count() {
  # shellcheck disable=SC2086
  "$XHELPER" count "$WIN" $1 "${@:2}"
}

flat() { [ "$(colour_count "$5" "$1" "$2" "$3" "$4")" = $(($3 * $4)) ]; }

screenshot() {
  local dir=${E2E_SHOTS:-$WORK}
  mkdir -p "$dir"
  "$XHELPER" shot "$WIN" "$WORK/$1.ppm" || fail "no screenshot of the window"
  if command -v convert >/dev/null; then
    convert "$WORK/$1.ppm" "$dir/$1.png"
  fi
}

# With no window manager the keyboard follows the pointer: keep it inside.
point_into() { xdotool mousemove --window "$WIN" "${1:-560}" "${2:-390}" || fail "no pointer"; }
press() { point_into && xdotool key --delay 20 "$@" || fail "could not press $*"; }
type_text() { point_into && xdotool type --delay 20 -- "$1" || fail "could not type $1"; }
click_at() { point_into "$1" "$2" && xdotool click 1 || fail "could not click at ($1, $2)"; }

frames_in() { "$XHELPER" frames "$WIN" "$1" || fail "could not count the window's frames"; }

close_window() { "$XHELPER" close "$WIN" || fail "could not ask the window to close"; }

expect_exit() {
  ended() { [ -s "$WORK/status" ]; }
  poll "the program to end $2" ended
  APP_PID=
  local status
  status=$(cat "$WORK/status")
  [ "$status" = "$1" ] || fail "exit status $status $2, not $1"
}

# A learner of the home row: N drills over the first six units, three a
# day, speeds rising with noise, two keys often missed; five units done.
write_profile() {
  mkdir -p "$DATA_FOLDER"
  awk -v n="$1" 'BEGIN {
    srand(7)
    split("fj d k s l a", units, " ")
    split("meet blend words checkpoint", steps, " ")
    printf "{\n  \"sessions\": [\n"
    for (i = 0; i < n; i++) {
      wpm = 12 + 30 * i / n + 6 * rand()
      acc = 88 + 11 * rand()
      printf "    {\"unit\": \"%s\", \"step\": \"%s\", \"wpm\": %.2f, \"raw_wpm\": %.2f, ",
        units[1 + int(i * 6 / n)], steps[1 + i % 4], wpm, wpm + 2
      printf "\"accuracy\": %.2f, \"errors\": %d, \"chars\": 120, \"secs\": %.2f, ",
        acc, int((100 - acc) * 1.2), 1440 / wpm
      printf "\"passed\": %s, \"timestamp\": %d}%s\n", (acc >= 92 ? "true" : "false"),
        1767225600 + i * 86400 / 3, (i < n - 1 ? "," : "")
    }
    printf "  ],\n  \"keys\": {\n"
    nk = split(" |;|a|d|f|j|k|l|s", keys, "|")
    for (k = 1; k <= nk; k++) {
      hits = 400 + 37 * k
      errors = (keys[k] == "s" || keys[k] == ";") ? int(hits * 0.14) : int(hits * 0.02 * (k % 3))
      printf "%s    \"%s\": {\"hits\": %d, \"errors\": %d, \"latency_ms\": %.1f, \"samples\": %d}",
        (k > 1 ? ",\n" : ""), keys[k], hits, errors, 180 + 25 * (k % 4), hits - errors
    }
    printf "\n  },\n  \"completed_units\": [\"fj\", \"d\", \"k\", \"s\", \"l\"],\n  \"badges\": []\n}\n"
  }' >"$DATA_FOLDER/profile.json"
}
