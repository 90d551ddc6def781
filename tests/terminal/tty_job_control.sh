#!/usr/bin/env bash
# The game started from a shell with job control in a tmux pane: suspended and resumed, and
# ended by kill %1 however the shell holds it. The terminal is the shell's whenever the game is
# stopped, and as it was once the game has ended.
# Usage: tty_job_control.sh <path to tundra-lantern-tale-tty> <scenario>
# shellcheck source=tmux_game.sh
. "$(dirname "$0")/tmux_game.sh"

game_stopped() { [ "$(sed 's/.*) //' "/proc/$(game_pid)/stat" 2>/dev/null | cut -d' ' -f1)" = T ]; }

# Each step is typed alone, as such a shell goes on to the next command when a job stops.
start_game_from_job_shell() {
    tmux_ new-session -d -x 80 -y 30 "env PS1='$ ' bash --norc --noprofile -i"
    tmux_ send-keys "printf '\033]0;before the game\007'; stty -g > $work/before" Enter
    waitFor "stty before the game" file_written "$work/before"
    tmux_ send-keys "sh -c 'echo \$\$ > $work/pid; exec \"\$0\"' $binary" Enter
    at_first_turn
}

suspend_game() {
    tmux_ send-keys C-z
    waitFor "the shell while the game is stopped" pane_shows "Stopped"
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "still on the alternate screen while stopped"
    [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "cursor hidden while stopped"
    tmux_ send-keys "stty -g > $work/stopped" Enter
    waitFor "stty while stopped" file_written "$work/stopped"
    [ "$(cat "$work/stopped")" = "$(cat "$work/before")" ] || fail "stty -g changed while stopped"
}

# kill_job [OPTION...]: the shell's kill %1, with those options, ends the game, and the shell is
# back with the terminal as it was before the game.
kill_job() {
    tmux_ send-keys "kill ${*:+$* }%1" Enter
    waitFor "the game to end" game_gone
    tmux_ send-keys "stty -g > $work/after; echo shell is back" Enter
    expect_shell_back
}

# The shell has the terminal as it had it: the normal screen, and the cursor shown.
expect_shell_screen() {
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "still on the alternate screen while stopped ($1)"
    [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "cursor hidden while stopped ($1)"
}

# fg brings the game back whole, and it stays in play.
resume_whole() {
    tmux_ send-keys fg Enter
    waitFor "the game to come back whole" countdown_shows
    waitFor "the title box" pane_shows "+----------------------------+"
    expect_in_game
    game_stopped && fail "stopped again after fg"
    quit_to_closing_prompt
    tmux_ send-keys x
    waitFor "the game to end" normal_screen_shows
    tmux_ send-keys "echo \$? > $work/status; stty -g > $work/after; echo shell is back" Enter
    expect_restored 0
}

case $scenario in
stopped_and_continued_from_outside)
    # SIGSTOP cannot be caught; continued in the background, the game gives the shell its
    # screen back before it stops again for its terminal.
    start_game_from_job_shell
    kill -s STOP "$(game_pid)"
    waitFor "the game stopped" game_stopped
    kill -s CONT "$(game_pid)"
    waitFor "the game stopped again, for its terminal" game_stopped
    waitFor "the normal screen" normal_screen_shows
    expect_shell_screen "after SIGSTOP and SIGCONT"
    resume_whole
    ;;
stopped_by_TTOU | stopped_by_TTIN)
    # The terminal's stop signals, sent from outside while the game is in the foreground.
    start_game_from_job_shell
    kill -s "${scenario##*_}" "$(game_pid)"
    waitFor "the shell while the game is stopped" pane_shows "Stopped"
    expect_shell_screen "after SIG${scenario##*_}"
    resume_whole
    ;;
burst_of_stops_and_continues)
    start_game_from_job_shell
    pid=$(game_pid)
    for _ in $(seq 200); do
        kill -s TSTP "$pid"
        kill -s CONT "$pid"
    done
    # The burst may leave the game stopped or playing; one more Ctrl+Z's signal stops it for sure.
    kill -s TSTP "$pid"
    waitFor "the game stopped" game_stopped
    resume_whole
    ;;
suspend_and_resume)
    start_game_from_job_shell
    suspend_game
    tmux_ send-keys fg Enter
    waitFor "the game to come back whole" countdown_shows
    waitFor "the title box" pane_shows "+----------------------------+"
    expect_in_game
    quit_to_closing_prompt
    tmux_ send-keys x
    waitFor "the game to end" normal_screen_shows
    tmux_ send-keys "echo \$? > $work/status; stty -g > $work/after; echo shell is back" Enter
    expect_restored 0
    ;;
suspended_then_killed_TERM | suspended_then_killed_HUP)
    # kill %1 sends the stopped game the signal, then SIGCONT: it ends where it stands, without
    # taking the terminal back from the shell (which would stop it again for tty output).
    start_game_from_job_shell
    suspend_game
    kill_job -s "${scenario##*_}"
    pane_shows "tty output" && fail "the game was stopped again for taking the terminal"
    ;;
stopped_from_outside_then_killed | sent_to_background_then_killed)
    # kill %1 ends a game that the shell holds in the background, whether it was stopped from
    # outside (still in raw mode) or suspended and sent on with bg (which wants its terminal
    # back): the way out never stops it again, and the terminal is as it was.
    start_game_from_job_shell
    if [ "$scenario" = stopped_from_outside_then_killed ]; then
        kill -s STOP "$(game_pid)"
        waitFor "the game stopped" game_stopped
    else
        suspend_game
        tmux_ send-keys bg Enter
        waitFor "the game stopped again for its terminal" game_stopped
    fi
    kill_job
    ;;
*) fail "unknown scenario" ;;
esac
echo "ok ($scenario)"
