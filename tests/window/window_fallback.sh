#!/bin/bash
# Where the game goes when it cannot have a window: to the terminal, and when there is no
# terminal either, to plain lines of text on standard output.
#
# Usage: window_fallback.sh GAME SCENARIO
#   no_display_no_terminal         DISPLAY and WAYLAND_DISPLAY unset, input not a terminal
#   silent_display_no_terminal     DISPLAY names a display nobody answers for
#   terminal_without_display       DISPLAY unset, the game in a tmux pane
#   close_signal_while_connecting  a display that takes the connection and never answers: SIGTERM
#                                  ends the game at once with 143
# The time limit is multiplied by TLT_TEST_TIME_SCALE (1 unless set).
set -u

game=$1 scenario=$2
work=$(mktemp -d)
socket="tlt-window-fallback-$$"
# shellcheck source=../shell/helpers.sh
. "$(dirname "$0")/../shell/helpers.sh"
onExit "endTmuxServer '$socket'; kill \$(jobs -p) 2>/dev/null; rm -rf '$work'"
failContext=$scenario

# The game run with no terminal plays in plain lines: with no input, the end of input closes the
# prologue, quits at the prompt and answers the closing prompt, and the game ends with 0.
expectPlainLines() {
    "$@" "$game" </dev/null >"$work/stdout" 2>"$work/stderr"
    local status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0: $(cat "$work/stderr")"
    grep -qx 'Prologue' "$work/stdout" || fail "no prologue on standard output: $(cat "$work/stdout")"
    grep -q 'Thank you for playing' "$work/stdout" || fail "no farewell on standard output"
    ! grep -q $'\033' "$work/stdout" || fail "an escape byte on standard output"
}

case $scenario in
no_display_no_terminal)
    expectPlainLines env -u DISPLAY -u WAYLAND_DISPLAY
    [ ! -s "$work/stderr" ] || fail "it wrote to standard error: $(cat "$work/stderr")"
    ;;
silent_display_no_terminal)
    expectPlainLines env -u WAYLAND_DISPLAY DISPLAY=:nobody
    ;;
terminal_without_display)
    tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 30 "env -u DISPLAY -u WAYLAND_DISPLAY '$game'"
    guardTmuxServer "$socket"
    prologueInPane() { tmux -L "$socket" capture-pane -p | grep -q '__Prologue'; }
    waitUntil 5 prologueInPane ||
        fail "the prologue did not appear in the terminal: $(tmux -L "$socket" capture-pane -p)"
    ;;
close_signal_while_connecting)
    # A listener on the first free X display port that accepts and never says a word.
    setpriv --pdeathsig TERM python3 -c '
import socket, sys, time
for number in range(50, 100):
    listener = socket.socket()
    try:
        listener.bind(("127.0.0.1", 6000 + number))
        break
    except OSError:
        listener.close()
listener.listen(4)
print(number, flush=True)
held = [listener.accept()]
open(sys.argv[1], "w").write("accepted")
time.sleep(3600)
' "$work/accepted" > "$work/display" &
    waitFor "the silent display to listen" test -s "$work/display"
    env -u WAYLAND_DISPLAY DISPLAY="127.0.0.1:$(cat "$work/display")" "$game" </dev/null >"$work/stdout" 2>"$work/stderr" &
    gamePid=$!
    waitFor "the game to connect" test -s "$work/accepted"
    asked=$(nowMs)
    kill -s TERM "$gamePid"
    gameEnded() { ! kill -0 "$gamePid" 2>/dev/null; }
    waitUntil 5 gameEnded || fail "still running 5 s after SIGTERM"
    wait "$gamePid"
    status=$?
    [ "$status" = 143 ] || fail "exit status $status, expected 143"
    echo "ended $(($(nowMs) - asked)) ms after SIGTERM"
    ;;
*)
    fail "unknown scenario"
    ;;
esac
