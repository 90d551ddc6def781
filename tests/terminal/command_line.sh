#!/usr/bin/env bash
# An executable's command line: --help and --version answer, --plain alone starts the game,
# anything else is refused on one line with status 2.
# Usage: command_line.sh <executable>
set -u

binary=$1
name=$(basename "$binary")
work=$(mktemp -d)
# shellcheck source=../shell/helpers.sh
. "$(dirname "$0")/../shell/helpers.sh"
onExit "rm -rf '$work'"
failures=0

# expect <status> <stdout: fixed text, a pattern after ~, or empty> <stderr: likewise> <arguments...>
expect() {
    local status=$1 out=$2 err=$3
    shift 3
    "$binary" "$@" < /dev/null > "$work/out" 2> "$work/err"
    local got=$? problem=
    [ "$got" = "$status" ] || problem="status $got, expected $status"
    matches "$work/out" "$out" || problem="$problem; stdout: $(cat "$work/out")"
    matches "$work/err" "$err" || problem="$problem; stderr: $(cat "$work/err")"
    if [ -n "$problem" ]; then
        echo "FAIL: $name $*: $problem" >&2
        failures=$((failures + 1))
    fi
}

# An empty expectation wants an empty file; ~ then patterns, one a line, wants each matched.
matches() {
    local file=$1 wanted=$2
    case $wanted in
    '') [ ! -s "$file" ] ;;
    '~'*)
        local pattern
        while IFS= read -r pattern; do
            grep -qE -- "$pattern" "$file" || return 1
        done <<< "${wanted#\~}"
        ;;
    *) [ "$(cat "$file")" = "$wanted" ] ;;
    esac
}

usage="~^Usage: $name \\[--plain \\| --help \\| --version\\]\$
text adventure
tundra-lantern-tale-tty
man 6 tundra-lantern-tale"
refusal() { echo "$name: unknown argument '$1'; try '$name --help'"; }

expect 0 "$usage" '' --help
expect 0 "Tundra Lantern Tale v1.0" '' --version
expect 0 "Tundra Lantern Tale v1.0" '' --version --version
expect 0 "$usage" '' --plain --help
expect 2 '' "$(refusal --plainer)" --plain --plainer
expect 2 '' "$(refusal -h)" -h
expect 2 '' "$(refusal --verbose)" --verbose
expect 2 '' "$(refusal north)" north
expect 2 '' "$(refusal '')" ''
expect 2 '' "$(refusal extra)" --version extra
expect 2 '' "$(refusal '--help=all')" --help=all
expect 2 '' "$(refusal 'a?b')" $'a\033b'

[ "$failures" = 0 ] && echo "ok ($name)"
