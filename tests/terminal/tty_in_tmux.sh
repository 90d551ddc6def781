#!/usr/bin/env bash
# The real game in a tmux pane: every way in and out leaves the terminal as it was.
# Usage: tty_in_tmux.sh <path to tundra-lantern-tale-tty> <scenario>
# Every wait is for something to be seen; TLT_TEST_TIME_SCALE (default 1) stretches every limit.
set -u

binary=$1
scenario=$2
socket="tlt-e2e-$scenario-$$"
work=$(mktemp -d)
scale=${TLT_TEST_TIME_SCALE:-1}

. "$(dirname "$0")/../tmux_server.sh"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
    endTmuxServer "$socket"
    rm -rf "$work"
}
# A script stopped by a signal still takes its tmux server with it.
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
guardTmuxServer "$socket" "$work"

fail() {
    echo "FAIL ($scenario): $*" >&2
    echo "--- pane ---" >&2
    tmux_ capture-pane -p >&2 2>/dev/null
    exit 1
}

# Milliseconds stretched by the time scale, and the time now in milliseconds.
scaled_ms() { awk -v ms="$1" -v scale="$scale" 'BEGIN { printf "%d", ms * scale }'; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Polls a condition for up to limit_ms (ten seconds unless set for the call), scaled.
limit_ms=10000
wait_for() {
    local what=$1
    shift
    local deadline=$(($(now_ms) + $(scaled_ms "$limit_ms")))
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "timed out waiting for $what"
        sleep 0.05
    done
}

# Where the 80 x 30 screen sits in the pane: centred when the pane is larger.
top=0
left=0
pane() { tmux_ capture-pane -p; }
pane_shows() { pane | grep -qF -- "$1"; }
screen_rows() { pane | sed -n "$((top + 1)),$((top + 30))p" | cut -c"$((left + 1))-$((left + 80))"; }
row() { screen_rows | sed -n "$1p"; }
pane_format() { tmux_ display-message -p "$1"; }
pane_row_matches() { pane | sed -n "$1p" | grep -qE -- "$2"; }
file_written() { [ -s "$1" ]; }
countdown_shows() { row 2 | grep -qE '^ {32}\[   1[12][0-9]:[ 0-9][0-9]  \]$'; }
prompt_shows() { screen_rows | grep -qE '^>( |$)'; }
prompt_reads() { screen_rows | grep -qxF "> $1"; }
game_pid() { cat "$work/pid"; }
# Ended, whether or not its shell has collected it yet: bash can leave a job that kill %1 ended
# a zombie until its next command.
game_gone() {
    local state
    state=$(sed 's/.*) //' "/proc/$(game_pid)/stat" 2>/dev/null | cut -d' ' -f1)
    [ -z "$state" ] || [ "$state" = Z ]
}
game_stopped() { [ "$(sed 's/.*) //' "/proc/$(game_pid)/stat" 2>/dev/null | cut -d' ' -f1)" = T ]; }
status_after() { echo $((128 + $(kill -l "$1"))); }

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
    wait_for "the game to start" file_written "$work/pid"
}

at_prologue() { wait_for "the prologue" pane_shows "Press 'Enter' to Begin Your Descent"; }

at_first_turn() {
    at_prologue
    tmux_ send-keys Enter
    wait_for "the countdown on row 2" countdown_shows
    wait_for "the prompt" prompt_shows
}

at_closing_prompt() {
    at_first_turn
    tmux_ send-keys q Enter
    wait_for "the closing prompt" pane_shows "Press any key to continue"
}

at_item_screen() {
    at_first_turn
    tmux_ send-keys "examine lantern" Enter
    wait_for "the lantern's screen" pane_shows "__Lantern____"
}

# The game has ended with the given status and the terminal is as it was: settings, screen,
# cursor, colours, title.
expect_restored() {
    local expected_status=$1
    wait_for "the game to end" file_written "$work/after"
    [ "$(cat "$work/status")" = "$expected_status" ] ||
        fail "exit status $(cat "$work/status"), expected $expected_status"
    [ "$(cat "$work/before")" = "$(cat "$work/after")" ] ||
        fail "stty -g changed: $(cat "$work/before") -> $(cat "$work/after")"
    wait_for "the shell" pane_shows "shell is back"
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
    [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "cursor still hidden"
    [ "$(pane_format '#{pane_title}')" = "before the game" ] ||
        fail "title not given back: $(pane_format '#{pane_title}')"
    tmux_ capture-pane -p -e | grep -F "shell is back" | grep -q $'\033' &&
        fail "colours still set after the game"
    return 0
}

expect_in_game() {
    [ "$(pane_format '#{alternate_on}')" = 1 ] || fail "not on the alternate screen"
    [ "$(pane_format '#{cursor_flag}')" = 0 ] || fail "cursor visible"
    [ "$(pane_format '#{pane_title}')" = "Tundra Lantern Tale - v1.0" ] ||
        fail "title is $(pane_format '#{pane_title}')"
}

# Peak resident memory of the game, in KiB.
peak_memory() { awk '/^VmHWM:/ { print $2 }' "/proc/$(game_pid)/status"; }

# Holds the game's memory to what it was before a flood of input, give or take 1 MiB.
expect_memory_flat() {
    local before_peak=$1 now_peak
    now_peak=$(peak_memory)
    [ "$now_peak" -le $((before_peak + 1024)) ] ||
        fail "memory grew from $before_peak KiB to $now_peak KiB"
}

# Rows 3 to 30 of the screen: the turn screen without the moving countdown.
turn_screen() { screen_rows | sed -n '3,30p'; }
turn_screen_is() { [ "$(turn_screen)" = "$1" ]; }

# Every cell of the pane is drawn, and on black: the first cell is black, no cell goes back to
# the terminal's own background (a reset or 49), and every row is drawn to the pane's edge.
pane_on_black() {
    local LC_ALL=C.UTF-8 width capture line
    width=$(pane_format '#{pane_width}')
    capture=$(tmux_ capture-pane -p -e -N)
    [[ $(sed -n 1p <<< "$capture" | grep -oE $'^(\033\\[[0-9;]*m)+') == *40* ]] || return 1
    grep -oE $'\033\\[[0-9;]*m' <<< "$capture" | sed 's/^.\[//; s/m$//' | tr ';' '\n' | grep -qxE '0?|49' &&
        return 1
    while IFS= read -r line; do
        line=$(sed $'s/\033\\[[0-9;]*m//g' <<< "$line")
        [ "${#line}" = "$width" ] || return 1
    done <<< "$capture"
}

# A signal ends the game at once wherever it stands, by that signal, with the terminal as it was.
signal_at() {
    local signal=$1 place=$2 sent took
    start_game
    "at_$place"
    sent=$(now_ms)
    kill -s "$signal" "$(game_pid)"
    wait_for "the game to end" game_gone
    took=$(($(now_ms) - sent))
    [ "$took" -lt "$(scaled_ms 1500)" ] || fail "took $took ms to end after SIG$signal"
    expect_restored "$(status_after "$signal")"
}

# Where the terminal cannot show the screen, the game plays in plain lines, with the terminal's
# own line editing: the prologue, a move, the farewell and the closing prompt, no escape
# sequence and nothing on stderr, and the terminal as it was.
at_plain_prompt() {
    wait_for "the prologue in plain lines" pane_shows "Press 'Enter' to Begin Your Descent"
    tmux_ send-keys Enter
    wait_for "the prompt with the time left" pane_matches '^\[1[12][0-9]:[0-9]{2}\] >$'
}
expect_plain_lines() {
    at_plain_prompt
    tmux_ send-keys n Enter
    wait_for "the next room" pane_shows "__The Icebound Stream__"
    tmux_ send-keys q Enter
    wait_for "the closing prompt" pane_shows "Press any key to continue"
    expect_plain_end
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "went to the alternate screen"
    tmux_ capture-pane -p -e -S - | grep -q $'\033' && fail "an escape sequence reached the terminal"
    return 0
}
# Enter at the closing prompt ends the plain game with 0, nothing on stderr and the terminal's
# settings as they were.
expect_plain_end() {
    tmux_ send-keys Enter
    wait_for "the game to end" file_written "$work/after"
    [ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status"), expected 0"
    [ ! -s "$work/stderr" ] || fail "wrote to stderr: $(cat "$work/stderr")"
    [ "$(cat "$work/before")" = "$(cat "$work/after")" ] || fail "stty -g changed"
}
pane_matches() { pane | grep -qE -- "$1"; }

# A shell with job control in the pane, the game started from it; each step typed alone, as
# such a shell goes on to the next command when a job stops.
start_game_from_job_shell() {
    tmux_ new-session -d -x 80 -y 30 "env PS1='$ ' bash --norc --noprofile -i"
    tmux_ send-keys "printf '\033]0;before the game\007'; stty -g > $work/before" Enter
    wait_for "stty before the game" file_written "$work/before"
    tmux_ send-keys "sh -c 'echo \$\$ > $work/pid; exec \"\$0\"' $binary" Enter
    at_first_turn
}

suspend_game() {
    tmux_ send-keys C-z
    wait_for "the shell while the game is stopped" pane_shows "Stopped"
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "still on the alternate screen while stopped"
    [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "cursor hidden while stopped"
    tmux_ send-keys "stty -g > $work/stopped" Enter
    wait_for "stty while stopped" file_written "$work/stopped"
    [ "$(cat "$work/stopped")" = "$(cat "$work/before")" ] || fail "stty -g changed while stopped"
}

compass_shows_north_and_south() {
    [ "$(row 12 | cut -c39)" = N ] && [ "$(row 14 | cut -c39)" = S ]
}

case $scenario in
play_through)
    start_game
    at_prologue
    expect_in_game
    at_first_turn
    tmux_ send-keys n Enter
    wait_for "room 2's compass" compass_shows_north_and_south
    # A slip mended with Backspace still quits.
    tmux_ send-keys x BSpace q Enter
    wait_for "the closing prompt" pane_shows "Press any key to continue"
    [ "$(row 30)" = "Press any key to continue" ] || fail "closing prompt not on row 30"
    tmux_ send-keys x
    expect_restored 0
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
suspend_and_resume)
    start_game_from_job_shell
    suspend_game
    tmux_ send-keys fg Enter
    wait_for "the game to come back whole" countdown_shows
    wait_for "the title box" pane_shows "+----------------------------+"
    expect_in_game
    tmux_ send-keys q Enter
    wait_for "the closing prompt" pane_shows "Press any key to continue"
    tmux_ send-keys x
    wait_for "the game to end" test "$(pane_format '#{alternate_on}')" = 0
    tmux_ send-keys "echo \$? > $work/status; stty -g > $work/after; echo shell is back" Enter
    expect_restored 0
    ;;
suspended_then_killed_TERM | suspended_then_killed_HUP)
    # kill %1 sends the stopped game the signal, then SIGCONT: it ends where it stands, without
    # taking the terminal back from the shell (which would stop it again for tty output).
    start_game_from_job_shell
    suspend_game
    signal=${scenario##*_}
    tmux_ send-keys "kill -s $signal %1" Enter
    wait_for "the game to end" game_gone
    tmux_ send-keys "stty -g > $work/after; echo shell is back" Enter
    wait_for "the shell" pane_shows "shell is back"
    pane_shows "tty output" && fail "the game was stopped again for taking the terminal"
    [ "$(cat "$work/before")" = "$(cat "$work/after")" ] || fail "stty -g changed"
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "back on the alternate screen"
    [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "cursor hidden"
    ;;
stopped_from_outside_then_killed | sent_to_background_then_killed)
    # kill %1 ends a game that the shell holds in the background, whether it was stopped from
    # outside (still in raw mode) or suspended and sent on with bg (which wants its terminal
    # back): the way out never stops it again, and the terminal is as it was.
    start_game_from_job_shell
    if [ "$scenario" = stopped_from_outside_then_killed ]; then
        kill -s STOP "$(game_pid)"
        wait_for "the game stopped" game_stopped
    else
        suspend_game
        tmux_ send-keys bg Enter
        wait_for "the game stopped again for its terminal" game_stopped
    fi
    tmux_ send-keys "kill %1" Enter
    wait_for "the game to end" game_gone
    tmux_ send-keys "stty -g > $work/after; echo shell is back" Enter
    wait_for "the shell" pane_shows "shell is back"
    [ "$(cat "$work/before")" = "$(cat "$work/after")" ] || fail "stty -g changed"
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
    [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "cursor hidden"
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
    wait_for "the next room after the hang-up signal" pane_shows "__The Icebound Stream"
    tmux_ send-keys q Enter
    wait_for "the closing prompt" pane_shows "Press any key to continue"
    tmux_ send-keys x
    expect_restored 0
    tmux_ kill-server
    start_game
    at_first_turn
    tmux_ kill-server
    wait_for "the game to end with its terminal" game_gone
    ;;
small_terminal)
    start_game 60 20
    wait_for "the size notice" pane_shows "80 x 30"
    pane_shows "60 x 20" || fail "notice does not name the size the terminal has"
    tmux_ resize-window -x 80 -y 30
    top=0 left=0
    at_prologue
    [ "$(row 5)" = "__Prologue$(printf '_%.0s' $(seq 69))" ] || fail "prologue not whole: $(row 5)"
    at_first_turn
    tmux_ send-keys q Enter
    wait_for "the closing prompt" pane_shows "Press any key to continue"
    tmux_ send-keys x
    expect_restored 0
    ;;
larger_terminal)
    # 120 x 40: the screen centred, black all around it, again after a resize.
    start_game 120 40
    at_first_turn
    wait_for "the countdown 20 columns in on row 7" pane_row_matches 7 '^ {52}\[   1[12][0-9]:'
    wait_for "black all around" pane_on_black
    tmux_ resize-window -x 100 -y 36
    top=3 left=10
    wait_for "the countdown 10 columns in on row 5" pane_row_matches 5 '^ {42}\[   1[12][0-9]:'
    wait_for "black all around after the resize" pane_on_black
    tmux_ send-keys C-c
    expect_restored 130
    ;;
repaint_after_broadcast_80x30 | repaint_after_broadcast_120x40)
    # Another program writes over the game; Ctrl+L brings back the exact screen.
    size=${scenario##*_}
    start_game "${size%x*}" "${size#*x}"
    at_first_turn
    tmux_ send-keys n Enter
    wait_for "room 2's compass" compass_shows_north_and_south
    before=$(turn_screen)
    printf '\033[0m\r\nBroadcast message from root: the power goes off at noon\r\n' > "$(pane_format '#{pane_tty}')"
    wait_for "the broadcast on the screen" pane_shows "Broadcast message"
    tmux_ send-keys C-l
    wait_for "the broadcast gone" sh -c "! tmux -L $socket capture-pane -p | grep -qF 'Broadcast message'"
    wait_for "the turn screen whole again" turn_screen_is "$before"
    wait_for "the countdown in its place" countdown_shows
    wait_for "black all around" pane_on_black
    tmux_ send-keys q Enter
    wait_for "the closing prompt" pane_shows "Press any key to continue"
    tmux_ send-keys x
    expect_restored 0
    ;;
alt_enter)
    # Alt+Enter is no Enter: the half-typed command stays on the prompt.
    start_game
    at_first_turn
    tmux_ send-keys n
    wait_for "the letter echoed" prompt_reads N
    tmux_ send-keys M-Enter
    tmux_ send-keys x
    wait_for "the line to go on after Alt+Enter" prompt_reads NX
    tmux_ send-keys C-c
    expect_restored 130
    ;;
term_unset)
    game_env="env -u TERM"
    start_game 80 30 "2> $work/stderr"
    expect_plain_lines
    ;;
term_dumb)
    game_env="env TERM=dumb"
    start_game 80 30 "2> $work/stderr"
    expect_plain_lines
    ;;
term_unknown)
    game_env="env TERM=no-such-terminal"
    start_game 80 30 "2> $work/stderr"
    expect_plain_lines
    ;;
term_without_cursor_addressing)
    printf 'glass|a terminal that cannot move the cursor,\n\tam, cols#80, lines#30, bel=^G, cr=\\r, clear=\\E[H\\E[2J,\n' \
        > "$work/glass.src"
    tic -o "$work/terminfo" "$work/glass.src" || fail "tic failed"
    game_env="env TERMINFO=$work/terminfo TERM=glass"
    start_game 80 30 "2> $work/stderr"
    expect_plain_lines
    ;;
output_not_a_terminal)
    # Plain lines into the file; the keys from the terminal, a line at a time.
    start_game 80 30 "> $work/stdout 2> $work/stderr"
    file_shows() { grep -qF -- "$1" "$work/stdout"; }
    wait_for "the prologue in the file" file_shows "Press 'Enter' to Begin Your Descent"
    tmux_ send-keys Enter
    wait_for "the prompt in the file" file_shows "] > "
    tmux_ send-keys q Enter
    wait_for "the closing prompt in the file" file_shows "Press any key to continue"
    expect_plain_end
    grep -q $'\033' "$work/stdout" && fail "an escape byte in the output"
    ;;
ctrl_c_in_plain_lines)
    game_env="env TERM=dumb"
    start_game 80 30 "2> $work/stderr"
    at_plain_prompt
    tmux_ send-keys C-c
    wait_for "the game to end" file_written "$work/after"
    [ "$(cat "$work/status")" = 130 ] || fail "exit status $(cat "$work/status"), expected 130"
    [ "$(cat "$work/before")" = "$(cat "$work/after")" ] || fail "stty -g changed"
    ;;
signal_*)
    # signal_<SIGNAL>_<place>: TERM, HUP or INT at the prompt, on an item screen, at the end.
    rest=${scenario#signal_}
    signal_at "${rest%%_*}" "${rest#*_}"
    ;;
paste_flood)
    start_game
    at_first_turn
    peak=$(peak_memory)
    letters=$(head -c 30000 /dev/urandom | tr -dc 'a-z ' | head -c 10000)
    tmux_ set-buffer -- "$letters"
    tmux_ paste-buffer
    wait_for "the echo of the paste" sh -c "tmux -L $socket capture-pane -p | grep -qE '^> [A-Z ]+'"
    kill -0 "$(game_pid)" || fail "the game died under the paste"
    expect_memory_flat "$peak"
    tmux_ send-keys C-c
    expect_restored 130
    ;;
long_line)
    # Echoing takes one key a pass, so the line is sent whole and the game is watched working on it.
    start_game
    at_first_turn
    peak=$(peak_memory)
    tmux_ send-keys -l "$(printf 'n%.0s' $(seq 5000))"
    tmux_ send-keys Enter
    limit_ms=30000 wait_for "the echo to wrap onto the next row" sh -c "tmux -L $socket capture-pane -p | grep -qE '^N{80}$'"
    kill -0 "$(game_pid)" || fail "the game died on the long line"
    expect_memory_flat "$peak"
    tmux_ send-keys C-c
    expect_restored 130
    ;;
resize_storm)
    start_game
    at_first_turn
    before=$(turn_screen)
    for _ in $(seq 25); do
        tmux_ resize-window -x 100 -y 40
        tmux_ resize-window -x 60 -y 20
    done
    tmux_ resize-window -x 80 -y 30
    wait_for "the turn screen whole again" turn_screen_is "$before"
    kill -0 "$(game_pid)" || fail "the game died in the resize storm"
    tmux_ send-keys q Enter
    wait_for "the closing prompt" pane_shows "Press any key to continue"
    tmux_ send-keys x
    expect_restored 0
    ;;
*)
    fail "unknown scenario"
    ;;
esac
echo "ok ($scenario)"
