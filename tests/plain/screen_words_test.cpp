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
    // Rows and columns of the grid count from 1 while the text counts from 0, hence the + 1. Cells
    // past the end of a text keep the value a new Grid gives them.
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
    // Asserted so that the lines below read both values only when both are there.
    ASSERT_EQ(read.has_value(), GetParam().read.has_value());
    if (read) {
        EXPECT_EQ(read->minutes, GetParam().read->minutes);
        EXPECT_EQ(read->seconds, GetParam().read->seconds);
    }
}

// Seconds may be padded with a space, so "120: 0" reads as 120 and 0. 59 is accepted and 60 is
// not, and any word or missing bracket on the row means it is no countdown.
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
    // Minutes stand without padding and seconds always take two digits; the total for 2:03 is 2 x
    // 60 + 3 = 123.
    EXPECT_EQ((Countdown{119, 5}.text()), "119:05");
    EXPECT_EQ((Countdown{0, 42}.text()), "0:42");
    EXPECT_EQ((Countdown{2, 3}.totalSeconds()), 123);
}

TEST(ScreenWords, FirstScreenIsAllOfItWithBlankRunsCollapsedAndNoCountdown) {
    ScreenWords words;
    screen::ScreenReading reading =
        words.read(screenOf({"", "      [  119:58  ]", "", "Title", "", "", "  line one   ", "> "}));
    // Row 2 goes into countdown, not into added. The blank rows before Title are dropped, rows 5
    // and 6 become one empty line, and row 7 keeps its indent but loses its trailing spaces.
    EXPECT_EQ(reading.added, (std::vector<std::string>{"Title", "", "  line one", ">"}));
    EXPECT_EQ(reading.lastLine, ">");
    EXPECT_TRUE(reading.addsLastLine);
    ASSERT_TRUE(reading.countdown);
    EXPECT_EQ(reading.countdown->text(), "119:58");
    EXPECT_EQ(reading.countdownRow, 2);
    EXPECT_EQ(reading.lastLineRow, 8);
}

TEST(ScreenWords, TheSameScreenAgainAddsNothingAndTheCountdownTicksUnseen) {
    ScreenWords words;
    words.read(screenOf({"[ 119:58 ]", "Room", "> "}));
    // Only the countdown row differs, and that never counts as an addition. The prompt is still
    // reported as lastLine, so addsLastLine is what tells a caller that it is not new.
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
    // Rows 2 to 4 changed and lie next to each other, so no empty line goes between them. Box and
    // the prompt are as before and are left out.
    EXPECT_EQ(reading.added, (std::vector<std::string>{"S", "Room B", "About B"}));
    reading = words.read(screenOf({"Box", "S", "Room C", "About B", "more", "> "}));
    // Row 4 is unchanged and is skipped, which leaves the one empty line. The prompt has moved
    // from row 5, where "more" now stands, to row 6, so it counts as added again.
    EXPECT_EQ(reading.added, (std::vector<std::string>{"Room C", "", "more", ">"}));
    EXPECT_TRUE(reading.addsLastLine);
}

// The kind of wait decides what later screens are compared with. A screen left by one key does not
// replace the last one with a line prompt, so the room behind the help screen is still known when
// it returns.
TEST(ScreenWords, AScreenWaitedOnForOneKeyPassesAndWhatItCoveredIsNotToldAgain) {
    using screen::InputWait;
    ScreenWords words;
    EXPECT_EQ(words.read(screenOf({"Prologue"}), InputWait::key).added, (std::vector<std::string>{"Prologue"}));
    EXPECT_EQ(words.read(screenOf({"Room A", "> "}), InputWait::line).added, (std::vector<std::string>{"Room A", ">"}));
    EXPECT_EQ(words.read(screenOf({"Help", "", "PRESS ANY KEY"}), InputWait::key).added,
              (std::vector<std::string>{"Help", "", "PRESS ANY KEY"}));
    // Back from help: Room A is as it was.
    EXPECT_TRUE(words.read(screenOf({"Room A", "> "}), InputWait::line).added.empty());
    // A move, then a closing screen and its last key: each line told once.
    EXPECT_EQ(words.read(screenOf({"Room B", "> "}), InputWait::line).added, (std::vector<std::string>{"Room B"}));
    EXPECT_EQ(words.read(screenOf({"Farewell"}), InputWait::key).added, (std::vector<std::string>{"Farewell"}));
    // Here the screen before was a key screen as well, and its Farewell is not told again: a row
    // already on the screen just shown adds nothing either.
    EXPECT_EQ(words.read(screenOf({"Farewell", "", "Press any key"}), InputWait::key).added,
              (std::vector<std::string>{"Press any key"}));
}

// The box text fills columns 1 to 7, column 8 is blank, and the NUL goes in column 9 before the x.
// Inside a row the NUL is kept as a byte, so ten characters are expected. At the end of a row NULs
// are trimmed like spaces, which is why "ab" comes back from four bytes. Both explicit lengths are
// needed, as a plain literal would stop at the first NUL.
TEST(ScreenWords, BytesAreKeptAsTheScreenHoldsThemAndNulIsBlank) {
    ScreenWords words;
    Grid grid = screenOf({"\xA6 box \xA6"});
    grid.at(1, 9).glyph = 0;
    grid.at(1, 10).glyph = 'x';
    EXPECT_EQ(words.read(grid).added, (std::vector<std::string>{std::string("\xA6 box \xA6 ", 8) + std::string(1, '\0') + "x"}));
    EXPECT_EQ(screen::rowWords(screenOf({std::string_view("ab\0\0", 4)}), 1), "ab");
}

// A turn's compass: a row of "][" around the "+", with N above it and S below.
struct CompassCase {
    // No value and "none" are different results: the first means that no compass was found, the
    // second a compass with no way open.
    const char* name;
    std::vector<std::string_view> rows;
    std::optional<std::string> ways;  // Compass::words(), or none when no compass is read
};

class ReadCompass : public ::testing::TestWithParam<CompassCase> {};

TEST_P(ReadCompass, ReadsTheWaysShownAroundThePlus) {
    const CompassCase& c = GetParam();
    Grid grid;
    // The rows go in from row 2 down, so row 1 stays blank and a compass row always has a row
    // above it.
    for (std::size_t row = 0; row < c.rows.size(); ++row)
        for (std::size_t column = 0; column < c.rows[row].size(); ++column)
            grid.at(static_cast<int>(row) + 2, static_cast<int>(column) + 1).glyph = static_cast<std::uint8_t>(c.rows[row][column]);
    std::optional<screen::Compass> compass = ScreenWords().read(grid).compass;
    ASSERT_EQ(compass.has_value(), c.ways.has_value());
    if (compass) {
        EXPECT_EQ(compass->words(), *c.ways);
    }
}

constexpr std::string_view bars = "][][][][][][][][][][][][][][][][][] ";
// The plus stands two characters after the bars in all three strings, so the same N and S rows fit
// each of them; W and E lie two columns to its left and right. The cases hold views into these
// strings, which must therefore outlive them.
const std::string plainCompass = std::string(bars) + "  +   ][][][][][][][][][][][][][][][][][][][";
const std::string westEastCompass = std::string(bars) + "W + E ][][][][][][][][][][][][][][][][][][][";
const std::string eastCompass = std::string(bars) + "  + E ][][][][][][][][][][][][][][][][][][][";

// The ways are named in the order north, east, south, west, wherever they stand on the row. One N
// is a single column left of the plus and does not count. A plus in a box edge, with no bars
// around it, is not taken for a compass, nor are bars without a plus.
INSTANTIATE_TEST_SUITE_P(
    Turns, ReadCompass,
    ::testing::Values(CompassCase{"NorthAndSouth", {"                                      N", plainCompass, "                                      S"},
                                  "north and south"},
                      CompassCase{"EastAndWest", {"", westEastCompass, ""}, "east and west"},
                      CompassCase{"ThreeWays", {"                                      N", eastCompass, "                                      S"},
                                  "north, east and south"},
                      CompassCase{"NoneOpen", {"", plainCompass, ""}, "none"},
                      // A letter off the plus's column, or with other words on its row, is no way.
                      CompassCase{"LettersAsideAreNoWays", {"                                     N", plainCompass, "S is here"}, "none"},
                      CompassCase{"ABoxEdgeIsNoCompass", {"            +----------------------------+"}, std::nullopt},
                      CompassCase{"NoPlusNoCompass", {"][][][][ W E ][][]"}, std::nullopt}),
    [](const auto& row) { return row.param.name; });

// What a new screen adds, as a reader takes it in.
struct PassagesCase {
    // The lines have the form of ScreenReading::added: rows without trailing blanks, and an empty
    // string where rows were left out.
    const char* name;
    std::vector<std::string> lines;
    std::vector<screen::Passage> passages;
};

class ReadPassages : public ::testing::TestWithParam<PassagesCase> {};

TEST_P(ReadPassages, TitlesAndParagraphsWithoutTheScreensLayout) {
    EXPECT_EQ(screen::readPassages(GetParam().lines), GetParam().passages);
}

// The flag that opens a Passage is true for a heading and false for a paragraph, so an expected
// result differs if a title is read as plain text.
screen::Passage heading(std::string text) { return {true, std::move(text)}; }
screen::Passage paragraph(std::string text) { return {false, std::move(text)}; }

// A title set in underscores becomes a heading, and rows made only of rules, box edges or compass
// parts vanish. Lines at the same indent join with one space; a blank line or another indent
// starts a new paragraph, as with "Press 'Enter'." after an indented line. Rows that open with a
// backslash or a dash each stand alone, and runs of spaces inside them shrink to one, so "Item
// - Allows" reads "Item - Allows". The last case gives an empty list, a lone S included.
INSTANTIATE_TEST_SUITE_P(
    Screens, ReadPassages,
    ::testing::Values(
        PassagesCase{"ARoomBlockIsItsTitleAndOneParagraph",
                     {"__The Icebound Stream_________________________________",
                      "    Your path crosses a frozen stream, and the ice",
                      "    creaks under each step.",
                      "_______________________________________________________"},
                     {heading("The Icebound Stream"), paragraph("Your path crosses a frozen stream, and the ice creaks under each step.")}},
        PassagesCase{"TheTurnHeaderKeepsItsTitleAndHintButNotItsCompass",
                     {"            +----------------------------+",
                      "            \xA6     Tundra Lantern Tale    \xA6",
                      "            +----------------------------+",
                      "",
                      "                                      N",
                      plainCompass,
                      "                                      S",
                      "",
                      "If you are stuck just type HELP."},
                     {paragraph("Tundra Lantern Tale"), paragraph("If you are stuck just type HELP.")}},
        PassagesCase{"BlankLinesAndAChangeOfIndentPartParagraphs",
                     {" It is 1913, and a blizzard", " has swallowed the tundra.", "", " Then a light.", "Press 'Enter'."},
                     {paragraph("It is 1913, and a blizzard has swallowed the tundra."), paragraph("Then a light."),
                      paragraph("Press 'Enter'.")}},
        PassagesCase{"ABoxedTableHasOneParagraphARowAndNoSides",
                     {"_______________",
                      "\\                    \\",
                      "\\ Tundra Lantern Tale -- Basic Controls   \\",
                      "\\ North, South  - Move in available location \\",
                      "\\ Examine - Item    - Allows the player to examine an item or object\\",
                      "\\ Help          - Brings up this screen   \\"},
                     {paragraph("Tundra Lantern Tale -- Basic Controls"), paragraph("North, South - Move in available location"),
                      paragraph("Examine - Item - Allows the player to examine an item or object"),
                      paragraph("Help - Brings up this screen")}},
        PassagesCase{"ListItemsStandAlone",
                     {"INVENTORY...", "", "-An old dented tin lantern.", "-A hunting knife.", "", "PRESS ANY KEY..."},
                     {paragraph("INVENTORY..."), paragraph("-An old dented tin lantern."), paragraph("-A hunting knife."),
                      paragraph("PRESS ANY KEY...")}},
        PassagesCase{"NothingButLayoutIsNothing", {"", "________", "+---+", "   S"}, {}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
