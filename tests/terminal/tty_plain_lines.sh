#!/usr/bin/env bash
# The tty game in a tmux pane where it cannot show the screen (TERM unset, dumb, unknown, a
# terminal that cannot move the cursor or one that does not speak ANSI) or its output is no terminal: it plays in plain lines,
# with the terminal's own line editing, and leaves the terminal as it was.
# Usage: tty_plain_lines.sh <path to tundra-lantern-tale-tty> <scenario>
# shellcheck source=tmux_game.sh
. "$(dirname "$0")/tmux_game.sh"

# start_plain_game [ENV ARGUMENT...]: the game run by env with those arguments, its errors kept.
start_plain_game() {
    game_env="env $*"
    start_game 80 30 "2> $work/stderr"
}

at_plain_prompt() {
    waitFor "the prologue in plain lines" pane_shows "Press 'Enter' to Begin Your Descent"
    tmux_ send-keys Enter
    waitFor "the prompt with the time left" pane_matches '^\[1[12][0-9]:[0-9]{2}\] >$'
}

# The prologue, a move, the farewell and the closing prompt, no escape sequence and nothing on
# stderr, and the terminal as it was.
expect_plain_lines() {
    at_plain_prompt
    tmux_ send-keys n Enter
    waitFor "the next room" pane_shows "The Icebound Stream"
    quit_to_closing_prompt
    expect_plain_end
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "went to the alternate screen"
    tmux_ capture-pane -p -e -S - | grep -q $'\033' && fail "an escape sequence reached the terminal"
    return 0
}

# Enter at the closing prompt ends the plain game with 0, nothing on stderr and the terminal's
# settings as they were.
expect_plain_end() {
    tmux_ send-keys Enter
    expect_status 0
    [ ! -s "$work/stderr" ] || fail "wrote to stderr: $(cat "$work/stderr")"
    expect_same_stty
}

case $scenario in
term_unset)
    start_plain_game -u TERM
    expect_plain_lines
    ;;
term_dumb)
    start_plain_game TERM=dumb
    expect_plain_lines
    ;;
term_unknown)
    start_plain_game TERM=no-such-terminal
    expect_plain_lines
    ;;
term_without_cursor_addressing)
    printf 'glass|a terminal that cannot move the cursor,\n\tam, cols#80, lines#30, bel=^G, cr=\\r, clear=\\E[H\\E[2J,\n' \
        > "$work/glass.src"
    tic -o "$work/terminfo" "$work/glass.src" || fail "tic failed"
    start_plain_game "TERMINFO=$work/terminfo" TERM=glass
    expect_plain_lines
    ;;
term_vt52)
    # It moves the cursor, but not with the ANSI sequences the full screen is drawn with.
    start_plain_game TERM=vt52
    expect_plain_lines
    ;;
output_not_a_terminal)
    # Plain lines into the file; the keys from the terminal, a line at a time.
    start_game 80 30 "> $work/stdout 2> $work/stderr"
    file_shows() { grep -qF -- "$1" "$work/stdout"; }
    waitFor "the prologue in the file" file_shows "Press 'Enter' to Begin Your Descent"
    tmux_ send-keys Enter
    waitFor "the prompt in the file" file_shows "] > "
    tmux_ send-keys q Enter
    waitFor "the closing prompt in the file" file_shows "Press any key to continue"
    expect_plain_end
    grep -q $'\033' "$work/stdout" && fail "an escape byte in the output"
    ;;
ctrl_c_in_plain_lines)
    start_plain_game TERM=dumb
    at_plain_prompt
    tmux_ send-keys C-c
    expect_status 130
    expect_same_stty
    ;;
*) fail "unknown scenario" ;;
esac
echo "ok ($scenario)"
