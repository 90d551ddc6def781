// Input lines as the keys that type them: one line per prompt, one key per key wait, the end of
// input as a key or nothing left at the prompt, and memory held to a bound.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "screen/plain/line_typist.h"

namespace {

using screen::InputWait;
using screen::KeyEvent;
using screen::plain::LineTypist;

// What one wait typed: the characters pressed ('\r' for Enter), and whether the line ended.
struct Typed {
    std::string pressed;
    bool lineEnded = false;
    friend bool operator==(const Typed&, const Typed&) = default;
};

// PrintToString quotes and escapes the text, so an Enter shows as \r in a failure message instead
// of moving the cursor.
void PrintTo(const Typed& typed, std::ostream* out) {
    *out << testing::PrintToString(typed.pressed) << (typed.lineEnded ? " and the line ended" : "");
}

// Asks the typist for one wait and folds its key events back into text, checking on the way that
// they come in pairs of the same character, pressed and then released.
Typed typeFor(LineTypist& typist, InputWait wait) {
    std::vector<KeyEvent> keys;
    Typed typed;
    typed.lineEnded = typist.typeFor(wait, keys);
    EXPECT_EQ(keys.size() % 2, 0u);
    for (std::size_t i = 0; i < keys.size(); i += 2) {
        // Every key is pressed and at once released.
        EXPECT_TRUE(keys[i].pressed);
        EXPECT_FALSE(keys[i + 1].pressed);
        EXPECT_EQ(keys[i].character, keys[i + 1].character);
        // The cast turns a key such as 0xFF back into the char that the expected strings hold.
        typed.pressed += static_cast<char>(keys[i].character);
    }
    return typed;
}

struct TypingCase {
    const char* name;
    std::string_view input;
    bool ended;  // the input ends after it
    std::vector<InputWait> waits;
    std::vector<Typed> typed;  // one per wait
};

class LineTyping : public ::testing::TestWithParam<TypingCase> {};

// All the input is handed over first and the waits are asked in order, so each result depends on
// what the earlier waits used up. A missing or extra wait fails too, as the two lists are compared
// whole.
TEST_P(LineTyping, TypesEachWaitItsOwnLine) {
    LineTypist typist;
    typist.take(GetParam().input);
    if (GetParam().ended) typist.endOfInput();
    std::vector<Typed> typed;
    for (InputWait wait : GetParam().waits) typed.push_back(typeFor(typist, wait));
    EXPECT_EQ(typed, GetParam().typed);
}

constexpr InputWait line = InputWait::line;
constexpr InputWait key = InputWait::key;

// The explicit length 7 keeps the NUL inside the view, and the literal is split so that b is not
// read as a further hex digit of \x1b. In the lone CR case the key waits take the empty lines: the
// first CR, then the second of the two after help. Once the input has ended, a key wait still gets
// Enter each time, while a line wait gets nothing.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LineTyping,
    ::testing::Values(
        TypingCase{"a_line_and_enter", "n\n", false, {line}, {{"n\r", true}}},
        TypingCase{"lines_never_merge", "north\nsouth\n", false, {line, line}, {{"north\r", true}, {"south\r", true}}},
        TypingCase{"cr_lf_is_one_line_end", "kick door\r\n\r\n", false, {line, line}, {{"kick door\r", true}, {"\r", true}}},
        TypingCase{"half_a_line_waits_for_more", "nor", false, {line, line}, {{"nor", false}, {"", false}}},
        TypingCase{"control_bytes_no_key_types_are_dropped", std::string_view("a\0\x01\xff\x1b" "b\n", 7), false,
                   {line}, {{"a\xff\x1b" "b\r", true}}},
        TypingCase{"a_lone_cr_ends_a_line", "\rn\rhelp\r\rq\r", false, {key, line, line, key, line},
                   {{"\r", true}, {"n\r", true}, {"help\r", true}, {"\r", true}, {"q\r", true}}},
        TypingCase{"lf_cr_is_two_line_ends", "n\n\rs\n", false, {line, line, line}, {{"n\r", true}, {"\r", true}, {"s\r", true}}},
        TypingCase{"a_key_wait_takes_a_whole_line", "anything at all\nn\n", false, {key, line}, {{"\r", true}, {"n\r", true}}},
        TypingCase{"an_empty_line_is_a_key", "\n", false, {key}, {{"\r", true}}},
        TypingCase{"a_key_waits_for_the_line_end", "half", false, {key}, {{"", false}}},
        TypingCase{"end_of_input_types_nothing_at_the_prompt", "", true, {line}, {{"", false}}},
        TypingCase{"end_of_input_ends_a_last_line", "west", true, {line, line}, {{"west\r", true}, {"", false}}},
        TypingCase{"end_of_input_is_a_key", "", true, {key, key}, {{"\r", true}, {"\r", true}}}),
    [](const auto& row) { return row.param.name; });

TEST(LineTypist, ALongLineIsTypedInBoundedParts) {
    LineTypist typist;
    std::string longLine(LineTypist::charactersAtOnce + 10, 'a');
    typist.take(longLine + "\n");
    // No Enter comes with the first part, since the line goes on; the second wait types the ten
    // characters left and ends it.
    EXPECT_EQ(typeFor(typist, line), (Typed{std::string(LineTypist::charactersAtOnce, 'a'), false}));
    EXPECT_EQ(typeFor(typist, line), (Typed{std::string(10, 'a') + "\r", true}));
}

TEST(LineTypist, HoldsNoMoreThanItsRoomHoweverMuchComes) {
    LineTypist typist;
    std::string flood(LineTypist::bytesHeld + 1000, 'x');
    EXPECT_EQ(typist.room(), LineTypist::bytesHeld);
    // 1000 bytes more than fit. room() must come down to 0 and stay there, not pass below it.
    typist.take(flood);
    EXPECT_EQ(typist.room(), 0u);
    // A key wait drops what it skips, so a line of any length passes through.
    EXPECT_EQ(typeFor(typist, key), (Typed{"", false}));
    EXPECT_EQ(typist.room(), LineTypist::bytesHeld);
}

// The CR at the end of the first read already ends the line, so the typist has to remember it and
// drop an LF that opens the next read. Otherwise the second wait would get an empty line, "\r", in
// place of "w\r".
TEST(LineTypist, CrLfSplitBetweenTwoReadsEndsOneLine) {
    LineTypist typist;
    typist.take("n\r");
    typist.take("\nw\n");
    EXPECT_EQ(typeFor(typist, line), (Typed{"n\r", true}));
    EXPECT_EQ(typeFor(typist, line), (Typed{"w\r", true}));
}

TEST(LineTypist, IsSpentOnceTheInputHasEndedAndEveryLineIsTyped) {
    LineTypist typist;
    typist.take("west");
    typist.endOfInput();
    // The input has ended, but "west" is still to be typed. It had no line end, and the end of
    // input supplies its Enter.
    EXPECT_FALSE(typist.spent());
    EXPECT_EQ(typeFor(typist, line), (Typed{"west\r", true}));
    EXPECT_TRUE(typist.spent());
}

}  // namespace
