# Shared by the end-to-end scripts (and the CPU measurement): a tmux server of
# the script's own, the real program started in it, and polling of the screen
# (never fixed delays).
# The script sets NAME before sourcing this and passes the program as $1.
BIN=$(realpath "$1")
command -v tmux >/dev/null || { echo "$NAME: tmux is not installed"; exit 1; }

WORK=$(mktemp -d)
SOCKET="tessary-$NAME-$$"
cleanup() {
  tmux -L "$SOCKET" kill-server 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

t() { tmux -u -L "$SOCKET" "$@"; }
fail() {
  echo "$NAME: FAIL: $*"
  if t has-session -t e2e 2>/dev/null; then
    echo "--- screen ---"
    t capture-pane -p -t e2e || true
  fi
  exit 1
}
screen() { t capture-pane -p -t e2e; }
# The screen with its colours, as escape sequences.
styled() { t capture-pane -p -e -t e2e; }

# Polls until `$1` (a command printing the screen) shows the text $2, for at
# most $3 seconds (default 10).
poll() {
  local deadline=$((SECONDS + ${3:-10}))
  until "$1" 2>/dev/null | grep -qF -- "$2"; do
    ((SECONDS < deadline)) || fail "timed out waiting for: $2"
    sleep 0.02
  done
}
wait_for() { poll screen "$@"; }

# The drill text as shown in the "Type this" panel, lines joined by blanks.
drill_text() {
  screen | awk '
    /┌ Type this/ { inside = 1; next }
    inside && /└/ { exit }
    inside {
      sub(/^[^│]*│/, ""); sub(/│[^│]*$/, "")
      gsub(/^ +| +$/, "")
      if ($0 != "") { out = out (out == "" ? "" : " ") $0 }
    }
    END { print out }'
}

# Waits until the program has ended and fails unless its exit status is $1;
# $2 says when, for the message.
expect_exit() {
  local deadline=$((SECONDS + 10)) status
  until [ -s "$WORK/status" ]; do
    ((SECONDS < deadline)) || fail "the program did not end"
    sleep 0.02
  done
  status=$(cat "$WORK/status")
  [ "$status" = "$1" ] || fail "exit status $status $2"
}

# Starts the program in a new tmux server of its own, 80 x 24, with HOME in
# $1 and no locale set (the program falls back to C.UTF-8 itself).
start_in() {
  local home=$1 term=${2:-tmux-256color}
  rm -f "$WORK/status"
  t kill-server 2>/dev/null || true
  t -f /dev/null new-session -d -s e2e -x 80 -y 24 \
    "env -u LANG -u LC_ALL -u LC_CTYPE -u NO_COLOR HOME='$home' XDG_DATA_HOME='$home/data' \
     TERM='$term' '$BIN' 2>'$WORK/stderr'; echo \$? >'$WORK/status'"
}
