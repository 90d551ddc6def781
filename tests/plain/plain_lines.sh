#!/usr/bin/env bash
# The game in plain lines with its input piped in: a golden transcript of the opening turns, a
# whole game to the winning kick, the end of input at every kind of wait, input that is no
# text, lines ended by CR alone, a closed output (also while the game only reads), an output
# that fails, and a long line at the prompt. No output ever holds an escape byte.
# Usage: plain_lines.sh <executable> <scenario> [golden transcript]
# TLT_TEST_TIME_SCALE (default 1) stretches every limit.
set -u

binary=$1
scenario=$2
golden=${3:-}
work=$(mktemp -d)
game=
writer=
# shellcheck source=../shell/helpers.sh
. "$(dirname "$0")/../shell/helpers.sh"
# Whatever still runs of a scenario that failed goes with the script.
cleanup() {
    # shellcheck disable=SC2086 # either may be empty
    kill $game $writer 2> /dev/null
    rm -rf "$work"
}
onExit cleanup

failContext=$scenario
failDetails() {
    [ -s "$work/out" ] || return 0
    echo "--- output ---"
    tail -40 "$work/out"
}

# Every run of the game is cut off after this long.
limit=$(scaled 60)

# From room 1 to the Glacier Throne Gallery (room 36), one move a line.
route="n n n w w n w n n w n n n e s s e e s e"

# play INPUT [ARGUMENTS...]: the game with INPUT (printf's format) on standard input; its
# output in $work/out, its errors in $work/err, its status in $status.
play() {
    local input=$1
    shift
    # shellcheck disable=SC2059
    printf "$input" | timeout "$limit" "$binary" --plain "$@" > "$work/out" 2> "$work/err"
    status=$?
    [ "$status" != 124 ] || fail "still running after $limit s"
    grep -q $'\033' "$work/out" && fail "an escape byte in the output"
    [ ! -s "$work/err" ] || fail "wrote to standard error: $(cat "$work/err")"
}

expect_status() { [ "$status" = "$1" ] || fail "exit status $status, expected $1"; }
expect_shown() {
    local text
    for text in "$@"; do grep -qF -- "$text" "$work/out" || fail "the output lacks \"$text\""; done
}

# The countdown at the prompt depends on how long the turns took: [mm:ss] > stands for it.
normalised() { sed -E 's/^\[[0-9]+:[0-9]{2}\] > /[mm:ss] > /' "$1"; }

case $scenario in
golden_opening)
    play '\nn\nw\nhelp\n\nexamine lantern\n\ns\ni\n\nq\n\n'
    expect_status 0
    diff -u "$golden" <(normalised "$work/out") >&2 || fail "the transcript differs from $golden"
    ;;
whole_game)
    play "\n$(tr ' ' '\n' <<< "$route")\nkick door\n\n\n"
    expect_status 0
    expect_shown "Congratulations!" "The Lampwick Band" "Press any key to continue"
    [ "$(grep -c '^\[[0-9]*:[0-9]*\] > ' "$work/out")" = 21 ] || fail "expected 21 prompts"
    ;;
end_of_input)
    # At the prologue, the prompt, a help screen, an item screen, the victory screen and the
    # closing prompt, the end of input is a key, or QUIT at the prompt: the game ends with 0.
    for input in '' '\n' '\nhelp\n' '\nexamine lantern\n' '\nq\n' \
                 "\n$(tr ' ' '\n' <<< "$route")\nkick door\n"; do
        play "$input"
        expect_status 0
        expect_shown "Press any key to continue"
        case $input in
        *kick*) expect_shown "The Lampwick Band" ;;
        *) expect_shown "Thank you for playing -Tundra Lantern Tale-." ;;
        esac
    done
    # The quit at the end of input shows on the prompt's line.
    play '\n'
    grep -qE '^\[[0-9]+:[0-9]{2}\] > QUIT$' "$work/out" || fail "no QUIT after the last prompt"
    ;;
input_that_is_no_text)
    # NUL bytes, bytes of no character, CR LF line ends, and a line of 1 MiB at the prologue's key
    # wait: the prompt takes the letters, and the long line is one key.
    { printf '%*s\n' 1048576 '' | tr ' ' 'x'; printf '\r\n\0n\377\r\nq\r\n\r\n'; } > "$work/in"
    timeout "$limit" "$binary" --plain < "$work/in" > "$work/out" 2> "$work/err"
    status=$?
    expect_status 0
    grep -q $'\033' "$work/out" && fail "an escape byte in the output"
    expect_shown "The Icebound Stream" "Thank you for playing"
    ;;
closed_output)
    # Reading stops after three lines: the game ends quietly, with no word on standard error.
    timeout "$limit" "$binary" --plain < /dev/null 2> "$work/err" | head -3 > "$work/out"
    status=${PIPESTATUS[0]}
    expect_status 0
    [ ! -s "$work/err" ] || fail "wrote to standard error: $(cat "$work/err")"
    [ "$(wc -l < "$work/out")" = 3 ] || fail "expected three lines"
    ;;
lone_cr_line_ends)
    # Lines ended by CR alone: each is its own line, at the prologue, the prompt and the help.
    play '\rn\rhelp\r\rq\r\r'
    expect_status 0
    expect_shown "The Icebound Stream" "Thank you for playing"
    ;;
write_errors)
    # An output that fails other than by its reader going: one line on standard error, status 1.
    for redirect in '> /dev/full' '>&-'; do
        eval "timeout \"\$limit\" \"\$binary\" --plain < /dev/null $redirect 2> \"\$work/err\""
        status=$?
        failContext="$scenario, $redirect"
        expect_status 1
        [ "$(wc -l < "$work/err")" = 1 ] || fail "expected one line on standard error: $(cat "$work/err")"
        grep -q 'cannot write' "$work/err" || fail "standard error does not say what failed: $(cat "$work/err")"
    done
    timeout "$limit" "$binary" --version > /dev/full 2> "$work/err"
    status=$?
    failContext="$scenario, --version"
    expect_status 1
    [ "$(wc -l < "$work/err")" = 1 ] || fail "expected one line on standard error: $(cat "$work/err")"
    ;;
closed_output_while_reading)
    # Endless input with no line end, and a reader that goes: the game notices while it reads.
    started=$(nowMs)
    timeout "$(scaled 10)" "$binary" --plain < /dev/zero 2> "$work/err" | head -c 300 > "$work/out"
    status=${PIPESTATUS[0]}
    [ "$status" != 124 ] || fail "still running 10 s after its reader had gone"
    expect_status 0
    [ ! -s "$work/err" ] || fail "wrote to standard error: $(cat "$work/err")"
    echo "ended $(($(nowMs) - started)) ms after it started"
    ;;
long_line_at_prompt)
    # A line of 1 MiB typed at the prompt, at the prompt's pace: the game reads a bounded part
    # of it at a time, so its memory stays flat; SIGTERM then ends it with 143.
    mkfifo "$work/in"
    "$binary" --plain < "$work/in" > "$work/out" 2> "$work/err" &
    game=$!
    exec 3> "$work/in"
    printf '\n' >&3
    waitUntil 10 grep -qE '^\[[0-9]+:[0-9]{2}\] > ' "$work/out" || fail "no prompt"
    before=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game/status")
    read_before=$(awk '/^rchar:/ { print $2 }' "/proc/$game/io")
    { printf '%*s\n' 1048576 '' | tr ' ' 'n' >&3; } 2> /dev/null &
    writer=$!
    # Measured once the game has read all it holds at once (64 KiB): the rest waits in the pipe.
    read_a_bufferful() { [ $(($(awk '/^rchar:/ { print $2 }' "/proc/$game/io") - read_before)) -ge 65536 ]; }
    waitUntil 10 read_a_bufferful || fail "the game read too little of the line"
    after=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game/status")
    [ "$after" -le $((before + 1024)) ] || fail "memory grew from $before KiB to $after KiB"
    kill -TERM "$game"
    wait "$game"
    status=$?
    kill "$writer" 2> /dev/null
    exec 3>&-
    expect_status 143
    grep -q $'\033' "$work/out" && fail "an escape byte in the output"
    ;;
*)
    fail "no such scenario"
    ;;
esac
echo "ok ($scenario)"
