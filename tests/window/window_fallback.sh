#!/bin/bash
# Where the game goes when it cannot have a window: to the terminal, and when there is no
# terminal either, to plain lines of text on standard output.
#
# Usage: window_fallback.sh GAME SCENARIO
#   no_display_no_terminal         DISPLAY and WAYLAND_DISPLAY unset, input not a terminal
#   silent_display_no_terminal     DISPLAY names a display nobody answers for
#   terminal_without_display       DISPLAY unset, the game in a tmux pane
# The time limit is multiplied by TLT_TEST_TIME_SCALE (1 unless set).
set -u

game=$1 scenario=$2
work=$(mktemp -d)
socket="tlt-window-fallback-$$"
# shellcheck source=../shell/helpers.sh
. "$(dirname "$0")/../shell/helpers.sh"
onExit "endTmuxServer '$socket'; rm -rf '$work'"
failContext=$scenario

# The game run with no terminal plays in plain lines: with no input, the end of input closes the
# prologue, quits at the prompt and answers the closing prompt, and the game ends with 0.
expectPlainLines() {
    "$@" "$game" </dev/null >"$work/stdout" 2>"$work/stderr"
    local status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0: $(cat "$work/stderr")"
    grep -q '__Prologue' "$work/stdout" || fail "no prologue on standard output: $(cat "$work/stdout")"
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
*)
    fail "unknown scenario"
    ;;
esac
