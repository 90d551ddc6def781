#!/usr/bin/env bash
# The real game in a tmux pane of 80 x 30: every way out leaves the terminal as it was.
# Usage: tty_in_tmux.sh <path to tundra-lantern-tale-tty> <scenario>
set -u

binary=$1
scenario=$2
socket="tlt-e2e-$scenario-$$"
work=$(mktemp -d)

tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
    tmux_ kill-server 2>/dev/null
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($scenario): $*" >&2
    echo "--- pane ---" >&2
    tmux_ capture-pane -p >&2 2>/dev/null
    exit 1
}

# Polls a condition for up to five seconds.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.05
    done
    fail "timed out waiting for $what"
}

pane() { tmux_ capture-pane -p; }
pane_shows() { pane | grep -qF -- "$1"; }
row() { pane | sed -n "$1p"; }
pane_format() { tmux_ display-message -p "$1"; }
file_written() { [ -s "$1" ]; }
countdown_shows() { row 2 | grep -qE '^ {32}\[   1[12][0-9]:[ 0-9][0-9]  \]$'; }
prompt_shows() { pane | grep -qE '^>( |$)'; }
game_pid() { cat "$work/pid"; }

# The pane's shell: it sets a title to be given back, notes the terminal settings before and
# after the game, and stays open for inspection. It ignores the keyboard's signals itself, as
# an interactive shell would, so that it survives them to take the second note.
start_game() {
    local columns=${1:-80} rows=${2:-30} redirect=${3:-}
    cat > "$work/pane.sh" <<EOF
trap ':' INT QUIT TSTP
printf '\033]0;before the game\007'
stty -g > "$work/before"
sh -c 'echo \$\$ > "$work/pid"; exec "\$0"' "$binary" $redirect
echo \$? > "$work/status"
stty -g > "$work/after"
echo "shell is back"
exec sleep 60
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

# The game has ended and the terminal is as it was: settings, screen, cursor, colours, title.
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

at_item_screen() {
    at_first_turn
    tmux_ send-keys "examine lantern" Enter
    wait_for "the lantern's screen" pane_shows "__Lantern____"
}

# Peak and present resident memory of the game, in KiB.
memory() { awk '/^(VmHWM|VmRSS):/ { printf "%s ", $2 }' "/proc/$(game_pid)/status"; }

# Rows 3 to 30 of the pane: the turn screen without the moving countdown.
turn_screen() { pane | sed -n '3,30p'; }

# A signal ends the game at once wherever it stands, and leaves the terminal as it was.
signal_at() {
    local signal=$1 place=$2
    start_game
    "at_$place"
    local sent=$(date +%s%N)
    kill -s "$signal" "$(game_pid)"
    expect_restored 0
    local took=$(( ($(date +%s%N) - sent) / 1000000 ))
    [ "$took" -lt 1500 ] || fail "took $took ms to end after SIG$signal"
}

# Holds the game's memory to what it was before a flood of input, give or take 1 MiB.
expect_memory_flat() {
    local before_peak=$1
    local now_peak=$(memory | cut -d' ' -f1)
    [ "$now_peak" -le $((before_peak + 1024)) ] ||
        fail "memory grew from $before_peak KiB to $now_peak KiB"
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
    expect_restored 0
    ;;
ctrl_c_at_closing_prompt)
    start_game
    at_closing_prompt
    tmux_ send-keys C-c
    expect_restored 0
    ;;
ctrl_backslash)
    start_game
    at_first_turn
    tmux_ send-keys 'C-\'
    expect_restored 0
    ;;
sigterm | sighup)
    start_game
    at_first_turn
    kill -s "${scenario#sig}" "$(game_pid)"
    expect_restored 0
    ;;
crash)
    # A crash is answered on a best-effort path; the program still dies of the signal.
    start_game
    at_first_turn
    kill -s SEGV "$(game_pid)"
    expect_restored 139
    ;;
suspend_and_resume)
    # Ctrl+Z needs a shell with job control to stop the game and to bring it back with fg.
    # Such a shell goes on to the next command when a job stops, so each step is typed alone.
    tmux_ new-session -d -x 80 -y 30 "env PS1='$ ' bash --norc --noprofile -i"
    tmux_ send-keys "printf '\033]0;before the game\007'; stty -g > $work/before" Enter
    tmux_ send-keys "sh -c 'echo \$\$ > $work/pid; exec \"\$0\"' $binary" Enter
    at_first_turn
    tmux_ send-keys C-z
    wait_for "the shell while the game is stopped" pane_shows "Stopped"
    [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "still on the alternate screen while stopped"
    [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "cursor hidden while stopped"
    tmux_ send-keys "stty -g > $work/stopped" Enter
    wait_for "stty while stopped" file_written "$work/stopped"
    [ "$(cat "$work/stopped")" = "$(cat "$work/before")" ] || fail "stty -g changed while stopped"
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
small_terminal)
    start_game 60 20
    wait_for "the size notice" pane_shows "80 x 30"
    pane_shows "60 x 20" || fail "notice does not name the size the terminal has"
    tmux_ resize-window -x 80 -y 30
    at_prologue
    [ "$(row 5)" = "__Prologue$(printf '_%.0s' $(seq 69))" ] || fail "prologue not whole: $(row 5)"
    at_first_turn
    tmux_ send-keys q Enter
    wait_for "the closing prompt" pane_shows "Press any key to continue"
    tmux_ send-keys x
    expect_restored 0
    ;;
output_not_a_terminal)
    start_game 80 30 "> $work/stdout 2> $work/stderr"
    wait_for "the game to refuse" file_written "$work/status"
    [ "$(cat "$work/status")" = 1 ] || fail "exit status $(cat "$work/status"), expected 1"
    [ ! -s "$work/stdout" ] || fail "wrote to standard output"
    [ "$(wc -l < "$work/stderr")" = 1 ] || fail "expected one line on stderr: $(cat "$work/stderr")"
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
    peak=$(memory | cut -d' ' -f1)
    letters=$(head -c 30000 /dev/urandom | tr -dc 'a-z ' | head -c 10000)
    tmux_ set-buffer -- "$letters"
    tmux_ paste-buffer
    sleep 2
    kill -0 "$(game_pid)" || fail "the game died under the paste"
    wait_for "the echo of the paste" sh -c "tmux -L $socket capture-pane -p | grep -qE '^> [A-Z ]+'"
    expect_memory_flat "$peak"
    tmux_ send-keys C-c
    expect_restored 0
    ;;
long_line)
    # Echoing takes one key a pass, so the line is sent whole and the game is watched working on it.
    start_game
    at_first_turn
    peak=$(memory | cut -d' ' -f1)
    tmux_ send-keys -l "$(printf 'n%.0s' $(seq 5000))"
    tmux_ send-keys Enter
    sleep 3
    kill -0 "$(game_pid)" || fail "the game died on the long line"
    wait_for "the echo to wrap onto the next row" sh -c "tmux -L $socket capture-pane -p | grep -qE '^N{80}$'"
    expect_memory_flat "$peak"
    tmux_ send-keys C-c
    expect_restored 0
    ;;
resize_storm)
    start_game
    at_first_turn
    before=$(turn_screen)
    for size in $(seq 25); do
        tmux_ resize-window -x 100 -y 40
        sleep 0.01
        tmux_ resize-window -x 60 -y 20
        sleep 0.01
    done
    tmux_ resize-window -x 80 -y 30
    sleep 0.5
    kill -0 "$(game_pid)" || fail "the game died in the resize storm"
    wait_for "the turn screen whole again" test "$(turn_screen)" = "$before"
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
