#!/usr/bin/env bash
# The game in tmux panes of other sizes than 80 x 30: a notice where the pane is too small, the
# screen centred on black where it is larger, and the exact screen again after Ctrl+L.
# Usage: tty_sizes.sh <path to tundra-lantern-tale-tty> <scenario>
# shellcheck source=tmux_game.sh
. "$(dirname "$0")/tmux_game.sh"

pane_row_matches() { pane | sed -n "$1p" | grep -qE -- "$2"; }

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

case $scenario in
small_terminal)
    start_game 60 20
    waitFor "the size notice" pane_shows "80 x 30"
    pane_shows "60 x 20" || fail "notice does not name the size the terminal has"
    tmux_ resize-window -x 80 -y 30
    top=0 left=0
    at_prologue
    [ "$(row 5)" = "__Prologue$(printf '_%.0s' $(seq 69))" ] || fail "prologue not whole: $(row 5)"
    at_first_turn
    quit_and_expect_restored
    ;;
larger_terminal)
    # 120 x 40: the screen centred, black all around it, again after a resize.
    start_game 120 40
    at_first_turn
    waitFor "the countdown 20 columns in on row 7" pane_row_matches 7 '^ {52}\[   1[12][0-9]:'
    waitFor "black all around" pane_on_black
    tmux_ resize-window -x 100 -y 36
    top=3 left=10
    waitFor "the countdown 10 columns in on row 5" pane_row_matches 5 '^ {42}\[   1[12][0-9]:'
    waitFor "black all around after the resize" pane_on_black
    tmux_ send-keys C-c
    expect_restored 130
    ;;
repaint_after_broadcast_80x30 | repaint_after_broadcast_120x40)
    # Another program writes over the game; Ctrl+L brings back the exact screen.
    size=${scenario##*_}
    start_game "${size%x*}" "${size#*x}"
    at_first_turn
    tmux_ send-keys n Enter
    waitFor "room 2's compass" compass_shows_north_and_south
    before=$(turn_screen)
    printf '\033[0m\r\nBroadcast message from root: the power goes off at noon\r\n' > "$(pane_format '#{pane_tty}')"
    waitFor "the broadcast on the screen" pane_shows "Broadcast message"
    tmux_ send-keys C-l
    waitFor "the broadcast gone" sh -c "! tmux -L $socket capture-pane -p | grep -qF 'Broadcast message'"
    waitFor "the turn screen whole again" turn_screen_is "$before"
    waitFor "the countdown in its place" countdown_shows
    waitFor "black all around" pane_on_black
    quit_and_expect_restored
    ;;
*) fail "unknown scenario" ;;
esac
echo "ok ($scenario)"
