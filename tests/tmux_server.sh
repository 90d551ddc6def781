# A tmux server of a test script's own, gone whatever way the script ends. Sourced by the
# scripts that play the game in a tmux pane (POSIX sh).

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
