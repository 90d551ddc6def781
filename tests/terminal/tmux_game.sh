# The real game in a tmux pane, for the tty_*.sh scenario scripts beside it, which source this
# and take the same two arguments: <path to tundra-lantern-tale-tty> <scenario>.
# Every wait is for something to be seen; TLT_TEST_TIME_SCALE (default 1) stretches every limit.
# shellcheck shell=bash
set -u

binary=$1
scenario=$2
socket="tlt-e2e-$scenario-$$"
work=$(mktemp -d)

# shellcheck source=../shell/helpers.sh
. "$(dirname "${BASH_SOURCE[0]}")/../shell/helpers.sh"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
# A script stopped by a signal still takes its tmux server with it.
onExit "endTmuxServer '$socket'; rm -rf '$work'"
guardTmuxServer "$socket" "$work"

failContext=$scenario
failDetails() {
    echo "--- pane ---"
    tmux_ capture-pane -p 2>/dev/null
}

# Where the 80 x 30 screen sits in the pane: centred when the pane is larger.
top=0
left=0
pane() { tmux_ capture-pane -p; }
pane_shows() { pane | grep -qF -- "$1"; }
pane_matches() { pane | grep -qE -- "$1"; }
screen_rows() { pane | sed -n "$((top + 1)),$((top + 30))p" | cut -c"$((left + 1))-$((left + 80))"; }
row() { screen_rows | sed -n "$1p"; }
pane_format() { tmux_ display-message -p "$1"; }
# Asked afresh at every look: a wait has to run it, not the answer it gave once.
normal_screen_shows() { [ "$(pane_format '#{alternate_on}')" = 0 ]; }
file_written() { [ -s "$1" ]; }
countdown_shows() { row 2 | grep -qE '^ {32}\[   1[12][0-9]:[ 0-9][0-9]  \]$'; }
prompt_shows() { screen_rows | grep -qE '^>( |$)'; }
game_pid() { cat "$work/pid"; }
# Ended, whether or not its shell has collected it yet: bash can leave a job that kill %1 ended
# a zombie until its next command.
game_gone() {
    local state
    state=$(sed 's/.*) //' "/proc/$(game_pid)/stat" 2>/dev/null | cut -d' ' -f1)
    [ -z "$state" ] || [ "$state" = Z ]
}
status_after() { echo $((128 + $(kill -l "$1"))); }

# Rows 3 to 30 of the screen: the turn screen without the moving countdown.
turn_screen() { screen_rows | sed -n '3,30p'; }
turn_screen_is() { [ "$(turn_screen)" = "$1" ]; }

compass_shows_north_and_south() {
    [ "$(row 12 | cut -c39)" = N ] && [ "$(row 14 | cut -c39)" = S ]
}

# The pane's shell: it sets a title to be given back, notes the terminal settings before and
# after the game, and stays open for inspection. It ignores the keyboard's signals itself, as
# an interactive shell would, so that it survives them to take the second note.
# game_env: a command that runs the game in a changed environment (env ...).
game_env=
start_game() {
    local columns=${1:-80} rows=${2:-30} redirect=${3:-}
    top=$(((rows > 30 ? rows - 30 : 0) / 2))
    left=$(((columns > 80 ? columns - 80 : 0) / 2))
    cat > "$work/pane.sh" <<EOF
trap ':' INT QUIT TSTP
printf '\033]0;before the game\007'
stty -g > "$work/before"
$game_env sh -c 'echo \$\$ > "$work/pid"; exec "\$0"' "$binary" $redirect
echo \$? > "$work/status"
stty -g > "$work/after"
echo "shell is back"
exec sleep 600
EOF
    tmux_ new-session -d -x "$columns" -y "$rows" "sh $work/pane.sh"
    waitFor "the game to start" file_written "$work/pid"
}

at_prologue() { waitFor "the prologue" pane_shows "Press 'Enter' to Begin Your Descent"; }

at_first_turn() {
    at_prologue
    tmux_ send-keys Enter
    waitFor "the countdown on row 2" countdown_shows
    waitFor "the prompt" prompt_shows
}

quit_to_closing_prompt() {
    tmux_ send-keys q Enter
    waitFor "the closing prompt" pane_shows "Press any key to continue"
}

at_closing_prompt() {
    at_first_turn
    quit_to_closing_prompt
}

expect_in_game() {
    [ "$(pane_format '#{alternate_on}')" = 1 ] || fail "not on the alternate screen"
    [ "$(pane_format '#{cursor_flag}')" = 0 ] || fail "cursor visible"
    [ "$(pane_format '#{pane_title}')" = "Tundra Lantern Tale - v1.0" ] ||
        fail "title is $(pane_format '#{pane_title}')"
}

# The pane's shell has noted that the game ended with the given status.
expect_status() {
    waitFor "the game to end" file_written "$work/after"
    [ "$(cat "$work/status")" = "$1" ] || fail "exit status $(cat "$work/status"), expected $1"
}

expect_same_stty() {
    [ "$(cat "$work/before")" = "$(cat "$work/after")" ] ||
        fail "stty -g changed: $(cat "$work/before") -> $(cat "$work/after")"
}

# The shell is back, with the terminal's settings as before the game, off the alternate screen
# and with the cursor shown.
expect_shell_back() {
    waitFor "the shell" pane_shows "shell is back"
    expect_same_stty
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
    [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "cursor still hidden"
}

# The game has ended with the given status and the terminal is as it was: settings, screen,
# cursor, colours, title.
expect_restored() {
    expect_status "$1"
    expect_shell_back
    [ "$(pane_format '#{pane_title}')" = "before the game" ] ||
        fail "title not given back: $(pane_format '#{pane_title}')"
    tmux_ capture-pane -p -e | grep -F "shell is back" | grep -q $'\033' &&
        fail "colours still set after the game"
    return 0
}

# Q at the prompt, any key at the closing prompt: the game ends with 0, the terminal as it was.
quit_and_expect_restored() {
    quit_to_closing_prompt
    tmux_ send-keys x
    expect_restored 0
}
