#!/usr/bin/env bash
# shellcheck disable=SC2119 # start_game plays at 80 x 30 unless given a size
# The game in a tmux pane under faults: a signal wherever it stands, a flood of pasted input, a
# line far longer than the prompt, a storm of resizes. It ends at once when signalled, survives
# the rest with its memory flat, and leaves the terminal as it was.
# Usage: tty_faults.sh <path to tundra-lantern-tale-tty> <scenario>
# shellcheck source=tmux_game.sh
. "$(dirname "$0")/tmux_game.sh"

at_item_screen() {
    at_first_turn
    tmux_ send-keys "examine lantern" Enter
    waitFor "the lantern's screen" pane_shows "__Lantern____"
}

# A signal ends the game at once wherever it stands, by that signal, with the terminal as it was.
signal_at() {
    local signal=$1 place=$2 sent took
    start_game
    "at_$place"
    sent=$(nowMs)
    kill -s "$signal" "$(game_pid)"
    waitFor "the game to end" game_gone
    took=$(($(nowMs) - sent))
    [ "$took" -lt "$(scaled 1500)" ] || fail "took $took ms to end after SIG$signal"
    expect_restored "$(status_after "$signal")"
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

case $scenario in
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
    waitFor "the echo of the paste" sh -c "tmux -L $socket capture-pane -p | grep -qE '^> [A-Z ]+'"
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
    waitSeconds=30 waitFor "the echo to wrap onto the next row" sh -c "tmux -L $socket capture-pane -p | grep -qE '^N{80}$'"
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
    waitFor "the turn screen whole again" turn_screen_is "$before"
    kill -0 "$(game_pid)" || fail "the game died in the resize storm"
    quit_and_expect_restored
    ;;
*) fail "unknown scenario" ;;
esac
echo "ok ($scenario)"
