#!/bin/bash
# What the game window costs while the game waits at its prompt with the countdown running:
# CPU time as a share of one core over a quiet stretch, and the peak resident memory. Runs
# under a private X server with SDL's software renderer, the most expensive way to draw.
#
# Usage: bench/window_idle.sh [GAME] [SECONDS]   (defaults: build/tundra-lantern-tale, 10)
# SDL_RENDER_DRIVER=opengl (or another SDL renderer) measures that renderer instead.
set -eu

game=${1:-build/tundra-lantern-tale}
seconds=${2:-10}
title='Tundra Lantern Tale - v1.0'
work=$(mktemp -d)
xServer='' gamePid=''
renderer=${SDL_RENDER_DRIVER-software}

finish() {
    # The game first, so that it does not see its X server vanish.
    if [ -n "$gamePid" ]; then kill "$gamePid" 2>/dev/null && wait "$gamePid" 2>/dev/null; fi
    if [ -n "$xServer" ]; then kill "$xServer" 2>/dev/null && wait "$xServer" 2>/dev/null; fi
    rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xServer=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

SDL_RENDER_DRIVER=$renderer "$game" &
gamePid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title//./\\.}\$" | head -n 1)
xdotool windowfocus --sync "$window" key Return
sleep 2 # the first turn is drawn; from now on only the countdown changes

# Clock ticks of user and system time a process has used so far.
cpuTicks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

gameBefore=$(cpuTicks "$gamePid") serverBefore=$(cpuTicks "$xServer") startedAt=$(date +%s.%N)
sleep "$seconds"
gameAfter=$(cpuTicks "$gamePid") serverAfter=$(cpuTicks "$xServer") endedAt=$(date +%s.%N)
peakKiB=$(awk '/^VmHWM:/ { print $2 }' "/proc/$gamePid/status")
eval "$(xdotool getwindowgeometry --shell "$window")"

awk -v game=$((gameAfter - gameBefore)) -v server=$((serverAfter - serverBefore)) -v hz="$(getconf CLK_TCK)" \
    -v from="$startedAt" -v to="$endedAt" -v peak="$peakKiB" -v size="$WIDTH x $HEIGHT" -v renderer="$renderer" 'BEGIN {
    wall = to - from
    printf "Idle prompt for %.1f s in a %s window, %s renderer:\n", wall, size, renderer
    printf "  game:     %.2f %% of one core (goal: at most 1 %%), peak RSS %.1f MiB\n", 100 * game / hz / wall, peak / 1024
    printf "  X server: %.2f %% of one core\n", 100 * server / hz / wall
}'
