#!/usr/bin/env bash
# What the game window costs idle at its "> " prompt, measured beside xclock ticking every
# second on the same private X server (see window_idle.md). Figures and ratios, never a
# failure: share of one core, wake-ups a second and peak memory of the game and the clock,
# and the X server's share, each the median of several runs. SDL draws with its software
# renderer unless SDL_RENDER_DRIVER names another.
# Usage: bench/window_idle.sh [path to tundra-lantern-tale] [seconds a run] [runs]
# XVFB_SCREEN sets the private screen (default 1920x1080x24, where the window opens at twice
# the picture's size).
# The first turn is recognised by the build tree's tests/window/window_screen_check.
set -euo pipefail
# shellcheck source=idle_measure.sh
. "$(dirname "$0")/idle_measure.sh"

game=$(realpath "${1:-build/tundra-lantern-tale}")
seconds=${2:-30}
runs=${3:-3}
check=$(dirname "$game")/tests/window/window_screen_check
renderer=${SDL_RENDER_DRIVER-software}
work=$(mktemp -d)
xServer='' gamePid='' clockPid=''

stop() {
    # The programs first, so that they do not see their X server vanish.
    local pid
    for pid in "$gamePid" "$clockPid" "$xServer"; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; fi
    done
    xServer='' gamePid='' clockPid=''
}
cleanup() {
    stop
    rm -rf "$work"
}
onExit cleanup
waitSeconds=20

window_shows_first_turn() {
    xwd -silent -id "$1" -out "$work/shot.xwd" && "$check" "$work/shot.xwd" '' 2>/dev/null
}

# One run: prints "NAME CPU% WAKEUPS/s PEAK-MiB" for the game, the clock and the X server.
measure_once() {
    local window gameBefore clockBefore serverBefore gameAfter clockAfter serverAfter
    startXServer "${XVFB_SCREEN:-1920x1080x24}"
    startGameWindow "$game" "$renderer"
    xdotool windowfocus --sync "$window" key Return
    waitFor "the first turn" window_shows_first_turn "$window"
    xclock -update 1 2>/dev/null &
    clockPid=$!
    timeout 20 xdotool search --sync --onlyvisible --class '^XClock$' > /dev/null

    gameBefore=$(process_cost "$gamePid") clockBefore=$(process_cost "$clockPid") serverBefore=$(process_cost "$xServer")
    sleep "$seconds"
    gameAfter=$(process_cost "$gamePid") clockAfter=$(process_cost "$clockPid") serverAfter=$(process_cost "$xServer")

    echo "game $(cost_rates "$gameBefore" "$gameAfter" "$seconds") $(peak_mib "$gamePid")"
    echo "xclock $(cost_rates "$clockBefore" "$clockAfter" "$seconds") $(peak_mib "$clockPid")"
    echo "Xvfb $(cost_rates "$serverBefore" "$serverAfter" "$seconds") $(peak_mib "$xServer")"
    stop
}

[ -x "$check" ] || { echo "no $check: build the tests first" >&2; exit 1; }
for run in $(seq "$runs"); do measure_once; done > "$work/runs"
sed 's/^/run: /' "$work/runs"

medians < "$work/runs" | awk -v seconds="$seconds" -v runs="$runs" -v renderer="$renderer" '
function verdict(ok) { return ok ? "met" : "MISSED" }
function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
{ cpu[$1] = $2; wake[$1] = $3; mib[$1] = $4 }
END {
    g = "game"; c = "xclock"
    printf "idle window under Xvfb (%s renderer), median of %d runs of %d s\n", renderer, runs, seconds
    printf "                    %10s %10s %7s   goal for the game\n", "game", "xclock", "ratio"
    printf "  CPU of one core   %9.3f%% %9.3f%% %7s   <= 0.1 %%    %s\n", cpu[g], cpu[c], ratio(cpu[g], cpu[c]), verdict(cpu[g] <= 0.1)
    printf "  wake-ups/s        %10.2f %10.2f %7s\n", wake[g], wake[c], ratio(wake[g], wake[c])
    printf "  peak RSS (MiB)    %10.2f %10.2f %7s\n", mib[g], mib[c], ratio(mib[g], mib[c])
    printf "  X server CPU      %9.3f%% (both clients together)\n", cpu["Xvfb"]
}'
