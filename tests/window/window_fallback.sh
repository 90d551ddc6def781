#!/bin/bash
# Where the game goes when it cannot have a window: to the terminal, and when there is no
# terminal either, to one line on standard error and exit status 1.
#
# Usage: window_fallback.sh GAME SCENARIO
#   no_display_no_terminal         DISPLAY and WAYLAND_DISPLAY unset, input not a terminal
#   silent_display_no_terminal     DISPLAY names a display nobody answers for
#   terminal_without_display       DISPLAY unset, the game in a tmux pane
# The time limit is multiplied by TLT_TEST_TIME_SCALE (1 unless set).
set -u

game=$1 scenario=$2
timeScale=${TLT_TEST_TIME_SCALE:-1}
work=$(mktemp -d)
socket="tlt-window-fallback-$$"
. "$(dirname "$0")/../tmux_server.sh"
trap 'endTmuxServer "$socket"; rm -rf "$work"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "FAIL ($scenario): $*" >&2
    exit 1
}

# The game run with no terminal must say why on exactly one line and print nothing else.
expectOneLineAndStatusOne() {
    "$@" "$game" </dev/null >"$work/stdout" 2>"$work/stderr"
    local status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    [ ! -s "$work/stdout" ] || fail "it wrote to standard output: $(cat "$work/stdout")"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "standard error is not one line: $(cat "$work/stderr")"
    grep -q '^tundra-lantern-tale: ' "$work/stderr" || fail "the line does not name the program: $(cat "$work/stderr")"
}

case $scenario in
no_display_no_terminal)
    expectOneLineAndStatusOne env -u DISPLAY -u WAYLAND_DISPLAY
    grep -q 'DISPLAY' "$work/stderr" || fail "the line does not say that there is no display: $(cat "$work/stderr")"
    ;;
silent_display_no_terminal)
    expectOneLineAndStatusOne env -u WAYLAND_DISPLAY DISPLAY=:nobody
    ;;
terminal_without_display)
    tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 30 "env -u DISPLAY -u WAYLAND_DISPLAY '$game'"
    guardTmuxServer "$socket"
    deadline=$((${EPOCHREALTIME/./} + $(awk -v k="$timeScale" 'BEGIN { printf "%d", 5 * k * 1000000 }')))
    while ((${EPOCHREALTIME/./} < deadline)); do
        tmux -L "$socket" capture-pane -p | grep -q '__Prologue' && exit 0
        sleep 0.05
    done
    fail "the prologue did not appear in the terminal: $(tmux -L "$socket" capture-pane -p)"
    ;;
*)
    fail "unknown scenario"
    ;;
esac
