# What the test and benchmark scripts share: failing, limits that grow with
# TLT_TEST_TIME_SCALE, waiting for something to be seen, the way out on a signal, and the tmux
# and X servers a script runs for itself. Sourced; POSIX sh, as the install checks run in sh.
# shellcheck shell=sh

# --- Failing ------------------------------------------------------------------------------------

# fail MESSAGE: says what went wrong, naming failContext (the scenario, say) when it is set,
# adds whatever failDetails shows (a script redefines it to show the pane or the output so far)
# and exits 1. All of it goes to descriptor failFd: standard error unless a script says otherwise.
failContext=''
failFd=2
failDetails() { :; }
fail() {
    echo "FAIL${failContext:+ ($failContext)}: $*" >&"$failFd"
    failDetails >&"$failFd"
    exit 1
}

# --- Time ---------------------------------------------------------------------------------------

# scaled N: N times TLT_TEST_TIME_SCALE (1 unless set), rounded up to a whole number. Slower
# builds (the sanitizers, say) set a larger scale, and every limit grows with it.
scaled() {
    awk -v n="$1" -v k="${TLT_TEST_TIME_SCALE:-1}" 'BEGIN { s = n * k; printf "%d", (s == int(s)) ? s : int(s) + 1 }'
}

# The time now in milliseconds.
nowMs() { echo $(($(date +%s%N) / 1000000)); }

# waitUntil SECONDS COMMAND...: runs the command every twentieth of a second until it succeeds,
# for at most SECONDS whole seconds, scaled; the status says whether it did.
waitUntil() {
    waitDeadline=$(($(nowMs) + $(scaled "$1") * 1000))
    shift
    until "$@"; do
        [ "$(nowMs)" -lt "$waitDeadline" ] || return 1
        sleep 0.05
    done
}

# waitFor WHAT COMMAND...: waits as waitUntil does, for waitSeconds (10 unless set; a slow step
# sets it for one call: waitSeconds=30 waitFor ...), or fails naming what it waited for.
waitSeconds=10
waitFor() {
    waitWhat=$1
    shift
    waitUntil "$waitSeconds" "$@" || fail "timed out waiting for $waitWhat"
}

# --- Signals ------------------------------------------------------------------------------------

# onExit COMMAND: runs COMMAND however the script ends. HUP, INT and TERM end the script through
# it too, with the status a shell reports for a command killed by that signal.
onExit() {
    # shellcheck disable=SC2064 # the command is the caller's, to run as given
    trap "$1" EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    trap 'exit 129' HUP
}

# --- A tmux server of a script's own ------------------------------------------------------------

# endTmuxServer SOCKET: ends the server and removes its socket, which tmux leaves behind.
endTmuxServer() {
    tmux -L "$1" kill-server 2>/dev/null
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$1"
}

# guardTmuxServer SOCKET [PATH...]: CTest ends a test that runs out of time with SIGKILL, which
# no trap sees; a guardian then ends the server, and removes the paths, once the script is gone.
guardTmuxServer() {
    guardedScript=$$
    (
        trap '' HUP INT TERM
        while kill -0 "$guardedScript" 2>/dev/null; do sleep 1; done
        endTmuxServer "$1"
        shift
        rm -rf "$@"
    ) </dev/null >/dev/null 2>&1 &
}

# --- A private X server and the game's window on it ---------------------------------------------

# startXServer SCREEN [OPTION...]: Xvfb with a screen of that size (as 1920x1080x24) on a display
# it picks itself and names on descriptor 3 once it is ready; sets xServer and DISPLAY, and logs
# to $work/xvfb.log. The kernel sends it SIGTERM when the script dies, even of a SIGKILL that no
# trap sees.
# shellcheck disable=SC2034,SC2154 # xServer is for the caller, work the caller's folder
startXServer() {
    xScreen=$1
    shift
    rm -f "$work/display"
    setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 "$xScreen" -nolisten tcp "$@" \
        3>"$work/display" 2>"$work/xvfb.log" &
    xServer=$!
    waitUntil 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}

# startGameWindow GAME RENDERER: starts the game with SDL's RENDERER (and SIGINT at its default,
# which background jobs otherwise lose), its errors in $work/game.log, and waits for its window
# to be shown; sets gamePid and window.
# shellcheck disable=SC2034 # gamePid is the caller's
startGameWindow() {
    SDL_RENDER_DRIVER=$2 env --default-signal=INT "$1" 2>"$work/game.log" &
    gamePid=$!
    window=$(timeout "$(scaled 20)" xdotool search --sync --onlyvisible --name '^Tundra Lantern Tale - v1\.0$' | head -n 1)
    [ -n "$window" ] ||
        fail "no window titled 'Tundra Lantern Tale - v1.0' appeared; game said: $(cat "$work/game.log")"
}
