#!/usr/bin/env bash
# End to end: the terminal is put back however the real tessary-tui ends.
# For each signal that ends it, the program is started in tmux, killed, and
# the pane's own terminal is asked for its settings and screen afterwards;
# then a terminal that cannot move the cursor is refused. Waits on screen
# text and files, never on fixed delays.
set -euo pipefail

NAME=e2e-terminal
source "$(dirname "$0")/e2e_lib.sh"
# The servers' sockets go with the scratch folder.
export TMUX_TMPDIR="$WORK"

HOME1="$WORK/home"
mkdir -p "$HOME1"

# Starts the program as start_in does, its process id in $WORK/pid; once it
# has ended, the pane's terminal settings go to $WORK/stty and the pane stays.
# Each run has a tmux server of its own: a new one on the name of one just
# killed may meet it still going away.
start_watched() {
  rm -f "$WORK/status" "$WORK/pid" "$WORK/stty"
  t kill-server 2>/dev/null || true
  SOCKET="tessary-$NAME-$$-$1"
  t -f /dev/null new-session -d -s e2e -x 80 -y 24 \
    "ulimit -c 0; sh -c 'echo \$\$ >\"$WORK/pid\"; exec env -u LANG -u LC_ALL -u LC_CTYPE \
       HOME=\"$HOME1\" XDG_DATA_HOME=\"$HOME1/data\" TERM=tmux-256color \"$BIN\"' 2>'$WORK/stderr'
     echo \$? >'$WORK/status'; stty -a >'$WORK/stty.part'; mv '$WORK/stty.part' '$WORK/stty'
     exec sleep 60"
}

for sig in HUP QUIT PIPE USR1 ALRM TERM; do
  echo "e2e-terminal: SIG$sig"
  start_watched "$sig"
  wait_for "T E S S A R Y"
  [ "$(t display -p -t e2e '#{alternate_on}')" = 1 ] || fail "not on the alternate screen"
  kill -"$sig" "$(cat "$WORK/pid")"
  expect_exit $((128 + $(kill -l "$sig"))) "after SIG$sig"
  deadline=$((SECONDS + 10))
  until [ -s "$WORK/stty" ]; do
    ((SECONDS < deadline)) || fail "no terminal settings after SIG$sig"
    sleep 0.02
  done
  # A setting that is off shows with a minus sign.
  for setting in icanon echo; do
    grep -Eq "(^| )$setting( |\$)" "$WORK/stty" || fail "$setting off after SIG$sig: $(cat "$WORK/stty")"
  done
  [ "$(t display -p -t e2e '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
    fail "alternate screen and cursor after SIG$sig: $(t display -p -t e2e '#{alternate_on} #{cursor_flag}')"
done

echo "e2e-terminal: a terminal that cannot move the cursor"
t kill-server 2>/dev/null || true
SOCKET="tessary-$NAME-$$"
start_in "$HOME1" dumb
expect_exit 101 "for TERM=dumb"
grep -qF 'failed to initialize terminal: the terminal type "dumb" cannot move the cursor' \
  "$WORK/stderr" || fail "stderr: $(cat "$WORK/stderr")"

echo "e2e-terminal: 7 passed, 0 failed"
