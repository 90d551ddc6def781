# shellcheck shell=bash
# What an idle process costs, read from /proc; sourced by the idle benchmarks beside it.
# Threads are summed, so a library's helper threads count against the program that started them.
# The helpers that the test scripts use come along: waiting, failing, the servers' ends.

# shellcheck source=../tests/shell/helpers.sh
. "$(dirname "${BASH_SOURCE[0]}")/../tests/shell/helpers.sh"

# "NANOSECONDS SWITCHES": time on a CPU so far, and voluntary context switches (each one a
# sleep that ended, that is a wake-up), over every thread of the process.
process_cost() {
    local task nanoseconds=0 switches=0
    for task in /proc/"$1"/task/*; do
        nanoseconds=$((nanoseconds + $(cut -d ' ' -f 1 "$task/schedstat")))
        switches=$((switches + $(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$task/status")))
    done
    echo "$nanoseconds $switches"
}

# Peak resident memory in MiB.
peak_mib() {
    awk '/^VmHWM:/ { printf "%.2f\n", $2 / 1024 }' "/proc/$1/status"
}

# "CPU% WAKEUPS/s": the share of one core and the wake-ups a second between two process_cost
# readings taken the given number of seconds apart.
cost_rates() {
    local before=$1 after=$2 seconds=$3
    echo "$before $after" | awk -v s="$seconds" '{ printf "%.4f %.3f\n", 100 * ($3 - $1) / 1e9 / s, ($4 - $2) / s }'
}

# Reads lines "NAME VALUE..." (one per run and program) on stdin and prints, per NAME in order
# of first appearance, the median of each column.
medians() {
    awk '
    { if (!($1 in rows)) order[++names] = $1; rows[$1]++; n = rows[$1]
      for (c = 2; c <= NF; c++) value[$1, c, n] = $c; columns = NF }
    END {
        for (i = 1; i <= names; i++) {
            name = order[i]; n = rows[name]; line = name
            for (c = 2; c <= columns; c++) {
                for (a = 1; a <= n; a++) sorted[a] = value[name, c, a]
                for (a = 2; a <= n; a++)
                    for (b = a; b > 1 && sorted[b - 1] + 0 > sorted[b] + 0; b--) {
                        t = sorted[b]; sorted[b] = sorted[b - 1]; sorted[b - 1] = t
                    }
                line = line " " (n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2)
            }
            print line
        }
    }'
}
