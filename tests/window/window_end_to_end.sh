#!/bin/bash
# The game window as a person meets it, on a private X server with no window manager: the
# title, class and icon, the picture at each size compared pixel by pixel with what the game
# should show, typed commands, the full-screen keys, and the ways the program is ended.
#
# Usage: window_end_to_end.sh GAME SCREEN_CHECK CLOSE_REQUEST [FIRST_TURN_PNG]
# With FIRST_TURN_PNG, the screenshot of the first turn at its natural size is saved there;
# docs/screenshot.png is made that way, from the build tree:
#   tests/window/window_end_to_end.sh build/tundra-lantern-tale build/tests/window/window_screen_check \
#       build/tests/window/window_close_request docs/screenshot.png
set -u

game=$1 check=$2 closeRequest=$3 firstTurnPicture=${4:-}
title='Tundra Lantern Tale - v1.0'
work=$(mktemp -d)
xServer='' gamePid=''
passed=no

cleanup() {
    [ -n "$gamePid" ] && kill "$gamePid" 2>/dev/null
    [ -n "$xServer" ] && kill "$xServer" 2>/dev/null
    wait 2>/dev/null
    if [ "$passed" = yes ]; then rm -rf "$work"; else echo "Screenshots and logs kept in $work" >&2; fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Xvfb picks a free display itself and names it on descriptor 3 once it is ready.
# -ardelay 5000: keys held a little long must not repeat.
startXServer() {
    Xvfb -displayfd 3 -screen 0 2000x1500x24 -ardelay 5000 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xServer=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(cat "$work/display")"
}

# Starts the game (with SIGINT at its default, which background jobs otherwise lose) and
# waits for its window to be shown.
startGame() {
    SDL_RENDER_DRIVER=software env --default-signal=INT "$game" 2>"$work/game.log" &
    gamePid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title//./\\.}\$" | head -n 1)
    [ -n "$window" ] || fail "no window titled '$title' appeared; game said: $(cat "$work/game.log")"
}

# Waits up to 10 s for the game to end and checks that it ended with status 0.
expectExitStatusZero() {
    local how=$1
    for _ in $(seq 100); do
        kill -0 "$gamePid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$gamePid" 2>/dev/null && fail "the game is still running after $how"
    wait "$gamePid"
    local status=$?
    gamePid=''
    [ "$status" -eq 0 ] || fail "the game ended with status $status after $how"
}

expectProperty() {
    local property=$1 expected=$2
    local shown
    shown=$(xprop -id "$window" "$property")
    [ "$shown" = "$expected" ] || fail "$property is '$shown', expected '$expected'"
}

# expectScreen NAME [--typed TEXT] [LINE...]: the window shows what window_screen_check
# expects for those keys. The window may take a moment to follow, so a few shots are tried.
expectScreen() {
    local name=$1
    shift
    for _ in $(seq 40); do
        if xwd -silent -id "$window" -out "$work/$name.xwd" &&
            "$check" --png "$work/$name.png" "$work/$name.xwd" "$@" 2>"$work/$name.why"; then
            return 0
        fi
        sleep 0.25
    done
    cat "$work/$name.why" >&2
    fail "the window does not show the expected $name screen"
}

resizeWindow() {
    xdotool windowsize "$window" "$1" "$2"
}

typeKeys() {
    xdotool type --delay 100 "$1"
}

pressKeys() {
    xdotool key --delay 100 "$@"
}

startXServer
startGame

expectProperty WM_NAME "WM_NAME(STRING) = \"$title\""
expectProperty _NET_WM_NAME "_NET_WM_NAME(UTF8_STRING) = \"$title\""
expectProperty WM_CLASS 'WM_CLASS(STRING) = "tundra-lantern-tale", "tundra-lantern-tale"'
xprop -id "$window" _NET_WM_ICON | head -n 1 | grep -q 'Icon (50 x 50):' ||
    fail "the window's icon is not 50 x 50: $(xprop -id "$window" _NET_WM_ICON | head -n 1)"

# The screen is 2000 x 1500, so the window opens at three times 640 x 480.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "1920 x 1440" ] || fail "the window opened at $WIDTH x $HEIGHT, expected 1920 x 1440"
expectScreen prologue

xdotool windowfocus --sync "$window"
resizeWindow 640 480
pressKeys Return
expectScreen first-turn ''
[ -n "$firstTurnPicture" ] && cp "$work/first-turn.png" "$firstTurnPicture"

typeKeys n
pressKeys Return
expectScreen second-room '' n

resizeWindow 1000 700
expectScreen second-room-with-borders '' n
resizeWindow 1920 1440
expectScreen second-room-three-times '' n

# Alt+Enter and F11 belong to the window: the line typed before them is still open after them.
# With no window manager nothing really goes full screen, and SDL is left believing the window
# has the screen's size, so a resize tells it the truth before the picture is checked.
typeKeys n
pressKeys alt+Return F11
resizeWindow 640 480
expectScreen full-screen-keys --typed n '' n
pressKeys Return
expectScreen third-room '' n n

# Shift and Backspace as a person types them, then a key with no character closes the help.
typeKeys HeLq
pressKeys BackSpace
typeKeys p
expectScreen typed-with-shift-and-backspace --typed HELP '' n n
pressKeys Return
expectScreen help '' n n help
pressKeys Left
expectScreen after-help '' n n

"$closeRequest" "$window" || fail "could not send the close request"
expectExitStatusZero "a close request"

# A signal closes the window like the close request, then ends the program by that signal, as
# shells expect: 143 after SIGTERM, 130 after SIGINT.
for signal in TERM INT; do
    startGame
    kill -s "$signal" "$gamePid"
    wait "$gamePid"
    status=$?
    gamePid=''
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "the game ended with status $status after SIG$signal"
done

passed=yes
echo "The window passed: title, class, icon, pictures at 1x, 3x and with borders, keys, help, close, SIGTERM, SIGINT."
