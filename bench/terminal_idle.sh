#!/usr/bin/env bash
# What the terminal game costs idle at the "> " prompt in tmux 80 x 30 (see terminal_idle.md).
# Figures next to their goals, never a pass or fail: bytes/s written, CPU of one core, peak RSS.
# Usage: bench/terminal_idle.sh [path to tundra-lantern-tale-tty] [seconds to measure]
set -eu

binary=$(realpath "${1:-build/tundra-lantern-tale-tty}")
seconds=${2:-10}
socket="tlt-bench-$$"
work=$(mktemp -d)

tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
    tmux_ kill-server 2>/dev/null || true
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
    rm -rf "$work"
}
trap cleanup EXIT

wait_for() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.05
    done
    echo "gave up waiting: $*" >&2
    exit 1
}
pane_shows() { tmux_ capture-pane -p | grep -qE -- "$1"; }

# Seconds of CPU used so far, in clock ticks: utime and stime, fields 14 and 15 of stat.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# Nanoseconds on the CPU, a finer reading of the same thing.
cpu_nanoseconds() { awk '{ print $1 }' "/proc/$pid/schedstat"; }

tmux_ new-session -d -x 80 -y 30 "sh -c 'echo \$\$ > $work/pid; exec \"\$0\"' $binary"
wait_for test -s "$work/pid"
pid=$(cat "$work/pid")
wait_for pane_shows "Press 'Enter' to Begin"
tmux_ send-keys Enter
wait_for pane_shows '^>'
sleep 1  # let the first turn's drawing pass

tmux_ pipe-pane -O "cat > $work/written"
ticks_before=$(cpu_ticks)
nanoseconds_before=$(cpu_nanoseconds)
sleep "$seconds"
ticks_after=$(cpu_ticks)
nanoseconds_after=$(cpu_nanoseconds)
tmux_ pipe-pane
sleep 0.2

bytes=$(wc -c < "$work/written")
ticks_per_second=$(getconf CLK_TCK)
peak_kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")

awk -v bytes="$bytes" -v seconds="$seconds" -v ticks=$((ticks_after - ticks_before)) \
    -v hz="$ticks_per_second" -v ns=$((nanoseconds_after - nanoseconds_before)) -v kib="$peak_kib" '
function verdict(ok) { return ok ? "met" : "MISSED" }
BEGIN {
    rate = bytes / seconds
    cpu = 100 * ticks / hz / seconds
    fine = 100 * ns / 1e9 / seconds
    mib = kib / 1024
    printf "idle at the prompt for %d s in tmux 80 x 30\n", seconds
    printf "  written to the terminal: %8.1f bytes/s   (goal <= 20)    %s\n", rate, verdict(rate <= 20)
    printf "  CPU of one core (stat):  %8.3f %%         (goal <= 0.2)   %s\n", cpu, verdict(cpu <= 0.2)
    printf "  CPU (schedstat, finer):  %8.3f %%\n", fine
    printf "  peak RSS (VmHWM):        %8.2f MiB       (goal <= 4)     %s\n", mib, verdict(mib <= 4)
}'

tmux_ send-keys q Enter
sleep 0.3
tmux_ send-keys x
