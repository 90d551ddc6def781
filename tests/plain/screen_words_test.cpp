// The screen's words: rows as text, the countdown read off its row, and what a new screen adds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/grid_text.h"

namespace {

using screen::Countdown;
using screen::Grid;
using screen::ScreenWords;

// A screen with the given rows from row 1 down, blank below.
Grid screenOf(std::initializer_list<std::string_view> rows) {
    Grid grid;
    int row = 1;
    for (std::string_view text : rows) {
        for (std::size_t column = 0; column < text.size(); ++column)
            grid.at(row, static_cast<int>(column) + 1).glyph = static_cast<std::uint8_t>(text[column]);
        ++row;
    }
    return grid;
}

struct CountdownCase {
    const char* name;
    std::string_view row;
    std::optional<Countdown> read;
};

class ReadCountdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(ReadCountdown, ReadsOnlyARowThatHoldsNothingButTheCountdown) {
    std::optional<Countdown> read = screen::readCountdown(GetParam().row);
    ASSERT_EQ(read.has_value(), GetParam().read.has_value());
    if (read) {
        EXPECT_EQ(read->minutes, GetParam().read->minutes);
        EXPECT_EQ(read->seconds, GetParam().read->seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadCountdown,
    ::testing::Values(CountdownCase{"first_prompt", "                               [   120: 0  ]", Countdown{120, 0}},
                      CountdownCase{"last_minute", " [     0:59  ]", Countdown{0, 59}},
                      CountdownCase{"no_brackets", "   119:58  ", std::nullopt},
                      CountdownCase{"words_beside", "Time [ 1:00 ]", std::nullopt},
                      CountdownCase{"sixty_seconds", "[ 1:60 ]", std::nullopt},
                      CountdownCase{"no_seconds", "[ 12: ]", std::nullopt},
                      CountdownCase{"overflowing", "[  %12345678901:00  ]", std::nullopt},
                      CountdownCase{"empty", "", std::nullopt}),
    [](const auto& row) { return row.param.name; });

TEST(CountdownText, MinutesThenSecondsInTwoDigits) {
    EXPECT_EQ((Countdown{119, 5}.text()), "119:05");
    EXPECT_EQ((Countdown{0, 42}.text()), "0:42");
    EXPECT_EQ((Countdown{2, 3}.totalSeconds()), 123);
}

TEST(ScreenWords, FirstScreenIsAllOfItWithBlankRunsCollapsedAndNoCountdown) {
    ScreenWords words;
    screen::ScreenReading reading =
        words.read(screenOf({"", "      [  119:58  ]", "", "Title", "", "", "  line one   ", "> "}));
    EXPECT_EQ(reading.added, (std::vector<std::string>{"Title", "", "  line one", ">"}));
    EXPECT_EQ(reading.lastLine, ">");
    EXPECT_TRUE(reading.addsLastLine);
    ASSERT_TRUE(reading.countdown);
    EXPECT_EQ(reading.countdown->text(), "119:58");
}

TEST(ScreenWords, TheSameScreenAgainAddsNothingAndTheCountdownTicksUnseen) {
    ScreenWords words;
    words.read(screenOf({"[ 119:58 ]", "Room", "> "}));
    screen::ScreenReading reading = words.read(screenOf({"[ 119:40 ]", "Room", "> "}));
    EXPECT_TRUE(reading.added.empty());
    EXPECT_EQ(reading.lastLine, ">");
    EXPECT_FALSE(reading.addsLastLine);
    EXPECT_EQ(reading.countdown->text(), "119:40");
}

TEST(ScreenWords, OnlyChangedRowsAreAddedWithOneBlankLineForTheRowsBetween) {
    ScreenWords words;
    words.read(screenOf({"Box", "N", "Room A", "About A", "> "}));
    screen::ScreenReading reading = words.read(screenOf({"Box", "S", "Room B", "About B", "> "}));
    EXPECT_EQ(reading.added, (std::vector<std::string>{"S", "Room B", "About B"}));
    reading = words.read(screenOf({"Box", "S", "Room C", "About B", "more", "> "}));
    EXPECT_EQ(reading.added, (std::vector<std::string>{"Room C", "", "more", ">"}));
    EXPECT_TRUE(reading.addsLastLine);
}

TEST(ScreenWords, BytesAreKeptAsTheScreenHoldsThemAndNulIsBlank) {
    ScreenWords words;
    Grid grid = screenOf({"\xA6 box \xA6"});
    grid.at(1, 9).glyph = 0;
    grid.at(1, 10).glyph = 'x';
    EXPECT_EQ(words.read(grid).added, (std::vector<std::string>{std::string("\xA6 box \xA6 ", 8) + std::string(1, '\0') + "x"}));
    EXPECT_EQ(screen::rowWords(screenOf({std::string_view("ab\0\0", 4)}), 1), "ab");
}

}  // namespace
