#!/usr/bin/env bash
# What the terminal game costs idle at its "> " prompt, measured beside tty-clock showing
# seconds in another 80 x 30 pane of the same tmux server (see terminal_idle.md). Figures and
# ratios, never a failure: share of one core, wake-ups a second, bytes a second to the
# terminal and peak memory, each the median of several runs.
# Usage: bench/terminal_idle.sh [path to tundra-lantern-tale-tty] [seconds a run] [runs]
set -euo pipefail
# shellcheck source=idle_measure.sh
. "$(dirname "$0")/idle_measure.sh"

binary=$(realpath "${1:-build/tundra-lantern-tale-tty}")
seconds=${2:-30}
runs=${3:-3}
socket="tlt-bench-$$"
work=$(mktemp -d)

tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
    endTmuxServer "$socket" || true
    rm -rf "$work"
}
onExit cleanup
waitSeconds=20

pane_shows() { tmux_ capture-pane -p -t "$1" | grep -qE -- "$2"; }

# start NAME COMMAND...: runs the command in a new 80 x 30 session NAME, its output also
# collected in NAME.bytes once measuring starts; prints its process id.
start() {
    local name=$1
    shift
    rm -f "$work/$name.pid"
    tmux_ new-session -d -s "$name" -x 80 -y 30 "sh -c 'echo \$\$ > $work/$name.pid; exec \"\$@\"' sh $*"
    waitFor "$name to start" test -s "$work/$name.pid"
    cat "$work/$name.pid"
}

# One run: prints "NAME CPU% WAKEUPS/s BYTES/s PEAK-MiB" for the game, the game in plain
# lines (--plain) and the clock.
measure_once() {
    local game plain clock gameBefore plainBefore clockBefore gameAfter plainAfter clockAfter
    game=$(start game "$binary")
    waitFor "the game's prologue" pane_shows game "Press 'Enter' to Begin"
    tmux_ send-keys -t game Enter
    waitFor "the game's prompt" pane_shows game '^>'
    waitFor "the countdown to move" pane_shows game '\[ +119:'  # the prompt is idling
    plain=$(start plain "$binary" --plain)
    waitFor "the plain prologue" pane_shows plain "Press 'Enter' to Begin"
    tmux_ send-keys -t plain Enter
    waitFor "the plain prompt" pane_shows plain '^\[1[12][0-9]:[0-9]{2}\] >'
    clock=$(start clock tty-clock -s)
    waitFor "the clock" pane_shows clock '[^ ]'

    for name in game plain clock; do tmux_ pipe-pane -t "$name" -O "cat > $work/$name.bytes"; done
    gameBefore=$(process_cost "$game") plainBefore=$(process_cost "$plain") clockBefore=$(process_cost "$clock")
    sleep "$seconds"
    gameAfter=$(process_cost "$game") plainAfter=$(process_cost "$plain") clockAfter=$(process_cost "$clock")
    for name in game plain clock; do tmux_ pipe-pane -t "$name"; done

    echo "game $(cost_rates "$gameBefore" "$gameAfter" "$seconds") $(bytes_rate game) $(peak_mib "$game")"
    echo "plain $(cost_rates "$plainBefore" "$plainAfter" "$seconds") $(bytes_rate plain) $(peak_mib "$plain")"
    echo "tty-clock $(cost_rates "$clockBefore" "$clockAfter" "$seconds") $(bytes_rate clock) $(peak_mib "$clock")"
    tmux_ kill-server
}

# Bytes a second the named pane was sent.
bytes_rate() { awk -v b="$(wc -c < "$work/$1.bytes")" -v s="$seconds" 'BEGIN { printf "%.1f\n", b / s }'; }

for run in $(seq "$runs"); do measure_once; done > "$work/runs"
sed 's/^/run: /' "$work/runs"

medians < "$work/runs" | awk -v seconds="$seconds" -v runs="$runs" '
function verdict(ok) { return ok ? "met" : "MISSED" }
{ cpu[$1] = $2; wake[$1] = $3; bytes[$1] = $4; mib[$1] = $5 }
function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
END {
    g = "game"; c = "tty-clock"
    printf "idle in tmux 80 x 30, median of %d runs of %d s\n", runs, seconds
    printf "                    %10s %10s %7s   goal for the game\n", "game", "tty-clock", "ratio"
    printf "  CPU of one core   %9.3f%% %9.3f%% %7s   <= 0.05 %%   %s\n", cpu[g], cpu[c], ratio(cpu[g], cpu[c]), verdict(cpu[g] <= 0.05)
    printf "  wake-ups/s        %10.2f %10.2f %7s   <= 1.2      %s\n", wake[g], wake[c], ratio(wake[g], wake[c]), verdict(wake[g] <= 1.2)
    printf "  bytes/s written   %10.1f %10.1f %7s   <= 10       %s\n", bytes[g], bytes[c], ratio(bytes[g], bytes[c]), verdict(bytes[g] <= 10)
    printf "  peak RSS (MiB)    %10.2f %10.2f %7s   <= 4        %s\n", mib[g], mib[c], ratio(mib[g], mib[c]), verdict(mib[g] <= 4)
    p = "plain"
    printf "in plain lines (--plain), idle at its prompt\n"
    printf "                    %10s %10s %7s   goal\n", "plain", "tty-clock", "ratio"
    printf "  CPU of one core   %9.3f%% %9.3f%% %7s\n", cpu[p], cpu[c], ratio(cpu[p], cpu[c])
    printf "  wake-ups/s        %10.3f %10.2f %7s   <= 1/60     %s\n", wake[p], wake[c], ratio(wake[p], wake[c]), verdict(wake[p] <= 1 / 60 + 0.001)
    printf "  bytes/s written   %10.1f %10.1f %7s\n", bytes[p], bytes[c], ratio(bytes[p], bytes[c])
    printf "  peak RSS (MiB)    %10.2f %10.2f %7s\n", mib[p], mib[c], ratio(mib[p], mib[c])
}'
