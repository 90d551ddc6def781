#!/usr/bin/env bash
# shellcheck disable=SC2119 # start_game plays at 80 x 30 unless given a size
# The game in a tmux pane, played and left every way a player or the system ends it: a quit, the
# keyboard's signals, signals from outside, a crash. Each leaves the terminal as it was.
# Usage: tty_ways_out.sh <path to tundra-lantern-tale-tty> <scenario>
# shellcheck source=tmux_game.sh
. "$(dirname "$0")/tmux_game.sh"

prompt_reads() { screen_rows | grep -qxF "> $1"; }

case $scenario in
play_through)
    start_game
    at_prologue
    expect_in_game
    at_first_turn
    tmux_ send-keys n Enter
    waitFor "room 2's compass" compass_shows_north_and_south
    # A slip mended with Backspace still quits.
    tmux_ send-keys x BSpace q Enter
    waitFor "the closing prompt" pane_shows "Press any key to continue"
    [ "$(row 30)" = "Press any key to continue" ] || fail "closing prompt not on row 30"
    tmux_ send-keys x
    expect_restored 0
    ;;
alt_enter)
    # Alt+Enter is no Enter: the half-typed command stays on the prompt.
    start_game
    at_first_turn
    tmux_ send-keys n
    waitFor "the letter echoed" prompt_reads N
    tmux_ send-keys M-Enter
    tmux_ send-keys x
    waitFor "the line to go on after Alt+Enter" prompt_reads NX
    tmux_ send-keys C-c
    expect_restored 130
    ;;
ctrl_c_at_prompt)
    start_game
    at_first_turn
    tmux_ send-keys C-c
    expect_restored 130
    ;;
ctrl_c_at_closing_prompt)
    start_game
    at_closing_prompt
    tmux_ send-keys C-c
    expect_restored 130
    ;;
ctrl_backslash)
    start_game
    at_first_turn
    tmux_ send-keys 'C-\'
    expect_restored 131
    ;;
sigterm | sighup)
    start_game
    at_first_turn
    kill -s "${scenario#sig}" "$(game_pid)"
    expect_restored "$(status_after "${scenario#sig}")"
    ;;
crash)
    # A crash is answered on a best-effort path; the program still dies of the signal.
    start_game
    at_first_turn
    kill -s SEGV "$(game_pid)"
    expect_restored 139
    ;;
sighup_ignored_at_start)
    # Started with SIGHUP ignored (as nohup starts a program), the game leaves it ignored: a
    # hang-up signal does not end it, and it plays on to a quit. When its terminal goes away,
    # it ends all the same.
    printf '#!/bin/sh\ntrap "" HUP\nexec "$@"\n' > "$work/ignoring_hup"
    game_env="sh $work/ignoring_hup"
    start_game
    at_first_turn
    kill -s HUP "$(game_pid)"
    tmux_ send-keys n Enter
    waitFor "the next room after the hang-up signal" pane_shows "__The Icebound Stream"
    quit_and_expect_restored
    tmux_ kill-server
    start_game
    at_first_turn
    tmux_ kill-server
    waitFor "the game to end with its terminal" game_gone
    ;;
*) fail "unknown scenario" ;;
esac
echo "ok ($scenario)"
