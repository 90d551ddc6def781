#!/bin/bash
# The game window as a person meets it, on a private X server with no window manager: the
# title, class and icon, the picture at each size compared pixel by pixel with what the game
# should show, typed commands, the full-screen keys, and the ways the program is ended.
#
# Every wait is for something to be seen (a window, a picture, a process gone), and every time
# limit is multiplied by TLT_TEST_TIME_SCALE (1 unless set; slower builds set more).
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
# shellcheck source=../shell/helpers.sh
. "$(dirname "$0")/../shell/helpers.sh"

# The X server and the game go whatever way the script ends, and Xvfb, which the game cannot
# outlive, also when the script is killed outright (CTest's time-out sends SIGKILL).
cleanup() {
    [ -n "$gamePid" ] && kill "$gamePid" 2>/dev/null
    [ -n "$xServer" ] && kill "$xServer" 2>/dev/null
    wait 2>/dev/null
    if [ "$passed" = yes ]; then rm -rf "$work"; else echo "Screenshots and logs kept in $work" >&2; fi
}
onExit cleanup

gameHasEnded() { ! kill -0 "$gamePid" 2>/dev/null; }

# expectExitStatus STATUS HOW: waits for the game to end and checks its exit status.
expectExitStatus() {
    local expected=$1 how=$2
    waitUntil 10 gameHasEnded || fail "the game is still running after $how"
    wait "$gamePid"
    local status=$?
    gamePid=''
    [ "$status" -eq "$expected" ] || fail "the game ended with status $status after $how, expected $expected"
}

expectProperty() {
    local property=$1 expected=$2
    local shown
    shown=$(xprop -id "$window" "$property")
    [ "$shown" = "$expected" ] || fail "$property is '$shown', expected '$expected'"
}

# showsScreen NAME [--typed TEXT] [LINE...]: a screenshot of the window is what
# window_screen_check expects for those keys.
showsScreen() {
    local name=$1
    shift
    xwd -silent -id "$window" -out "$work/$name.xwd" &&
        "$check" --png "$work/$name.png" "$work/$name.xwd" "$@" 2>"$work/$name.why"
}

# expectScreen NAME [--typed TEXT] [LINE...]: the window comes to show that screen.
expectScreen() {
    waitUntil 10 showsScreen "$@" && return 0
    cat "$work/$1.why" >&2
    fail "the window does not show the expected $1 screen"
}

resizeWindow() {
    xdotool windowsize "$window" "$1" "$2"
}

windowGeometry() {
    xwininfo -id "$window" | grep -E '^ *(Absolute upper-left [XY]|Width|Height):'
}

typeKeys() {
    xdotool type --delay 100 "$1"
}

pressKeys() {
    xdotool key --delay 100 "$@"
}

# -ardelay 5000: keys held a little long must not repeat.
startXServer 2000x1500x24 -ardelay 5000
startGameWindow "$game" software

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

# Full screen with no window manager to carry it out: the window keeps its place and size, and
# after each of F11 and Alt+Enter the picture is whole and centred in it; pressing either twice
# leaves the window as it was. The keys belong to the window: the line typed around them goes
# on. The letter typed after each key shows once the window has dealt with the key.
resizeWindow 1000 700
expectScreen second-room-before-full-screen '' n
windowBefore=$(windowGeometry)
typed=n
typeKeys n
for step in F11:o F11:r alt+Return:t alt+Return:h; do
    pressKeys "${step%:*}"
    typed+=${step#*:}
    typeKeys "${step#*:}"
    expectScreen "full-screen-$typed" --typed "$typed" '' n
done
[ "$(windowGeometry)" = "$windowBefore" ] ||
    fail "the window moved or changed size with the full-screen keys: $(windowGeometry), was $windowBefore"
resizeWindow 1280 960
expectScreen after-full-screen-resized --typed "$typed" '' n
pressKeys Return
expectScreen third-room '' n north

# Shift and Backspace as a person types them, then a key with no character closes the help.
typeKeys HeLq
pressKeys BackSpace
typeKeys p
expectScreen typed-with-shift-and-backspace --typed HELP '' n north
pressKeys Return
expectScreen help '' n north help
pressKeys Left
expectScreen after-help '' n north
# So does a key that types nothing and has no entry of its own in the key table.
typeKeys help
pressKeys Return
expectScreen help-again '' n north help
pressKeys Menu
expectScreen after-help-again '' n north

"$closeRequest" "$window" || fail "could not send the close request"
expectExitStatus 0 "a close request"

# A signal closes the window like the close request, then ends the program by that signal, as
# shells expect: 143 after SIGTERM, 130 after SIGINT.
for signal in TERM INT; do
    startGameWindow "$game" software
    kill -s "$signal" "$gamePid"
    expectExitStatus $((128 + $(kill -l "$signal"))) "SIG$signal"
done

passed=yes
echo "The window passed: title, class, icon, pictures at 1x, 3x and shrunk smoothly between, full screen with no window manager, keys, help, close, SIGTERM, SIGINT."
