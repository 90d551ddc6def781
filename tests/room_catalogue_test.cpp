// The room catalogue: every block's shape, and how a block sits on the turn screen.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "layout/layout.h"
#include "screen/grid_text.h"
#include "screen/headless/headless_front_end.h"
#include "tests/game_run.h"
#include "world/map.h"
#include "world/room_catalogue.h"

namespace {

using testing_support::padded;

// One row of the table below: lineLengths gives both the number of description lines and the size
// of each, counted with the four-space indent.
struct ExpectedBlock {
    int room;
    std::string_view title;
    int barWidth;
    std::vector<int> lineLengths;
};

// clang-format off
const ExpectedBlock expectedBlocks[] = {
    { 1, "The Snowy Trailhead", 80, {79, 77, 78, 77, 79, 56}},
    { 2, "The Icebound Stream", 80, {74, 77, 76, 78, 78, 11}},
    { 3, "The Howling Glade", 80, {71, 77, 76, 77, 53}},
    { 4, "The Fallen Pine", 80, {79, 77, 79, 72, 50}},
    { 5, "The Silent Copse", 80, {77, 76, 76, 76, 47}},
    { 6, "The Abandoned Cabin", 80, {75, 73, 79, 78, 62}},
    { 7, "The Frostbitten Bridge", 80, {78, 75, 73, 73, 36}},
    { 8, "The Hunter's Shrine", 80, {72, 77, 80, 75, 38}},
    { 9, "The Whispering Pines", 80, {77, 79, 80, 80, 16}},
    {10, "The Frozen Lake", 80, {73, 76, 72, 71}},
    {11, "The Star-Lit Clearing", 79, {72, 73, 75, 77, 14}},
    {12, "The Bear's Den", 79, {79, 75, 76, 62}},
    {13, "The Forgotten Camp", 79, {77, 75, 74, 78}},
    {14, "The North Wind Ridge", 79, {77, 79, 78, 43}},
    {15, "The Shepherd's Rock", 79, {79, 79, 74, 38}},
    {16, "The Frozen Grove", 79, {76, 74, 78, 71}},
    {17, "The Storm's Heart", 79, {78, 74, 78, 49}},
    {18, "The Winter Altar", 79, {76, 78, 75, 30}},
    {19, "The Christmas Star's Glimmer", 79, {77, 79, 76, 16}},
    {20, "The Hearth of Hope", 79, {76, 79, 77, 69}},
    {21, "The Crystal Hall", 79, {71, 78, 49}},
    {22, "The Snowflake Ballroom", 79, {78, 72, 27}},
    {23, "The Frozen Throne Room", 79, {70, 73, 34}},
    {24, "The Icicle Corridor", 79, {79, 76, 22}},
    {25, "The Starry Courtyard", 79, {77, 77, 36}},
    {26, "The Frostbite Armory", 79, {78, 79, 11}},
    {27, "The Velvet Lounge", 79, {70, 77}},
    {28, "The Ice Sculpture Gallery", 79, {79, 79}},
    {29, "The Polar Hall", 79, {79, 77, 8}},
    {30, "The Northern Light Observatory", 79, {77, 75, 31}},
    {31, "The Frosted Library", 79, {72, 72, 40}},
    {32, "The Gilded Ice Kitchen", 79, {79, 70, 30}},
    {33, "The Arctic Aviary", 79, {74, 75}},
    {34, "The Icebound Maze", 79, {75, 73, 16}},
    {35, "The Enchanted Mirror Room", 79, {79, 62}},
    {36, "The Glacier Throne Gallery", 79, {72, 74, 18}},
    {37, "The Snowfall Chamber", 79, {75, 75, 11}},
    {38, "The Aurora Vault", 79, {75, 74, 9}},
    {39, "The Evergreen Solarium", 79, {71, 75, 10}},
    {40, "The Hall of Frozen Legends", 79, {78, 76, 23}},
    {41, "The Frozen River", 79, {76, 77, 32}},
    {42, "The Frostbitten CLearing", 79, {78, 55}},
    {43, "The Silent Pines", 79, {77, 78}},
    {44, "The Icicle Cavern", 79, {77, 79}},
    {45, "The Wind-Whipped Bluff", 79, {79, 79}},
    {46, "The Frosted Meadow", 79, {75, 75}},
    {47, "The Snow-Covered Bridge", 79, {79, 71}},
    {48, "The Frozen Waterfall", 79, {78, 77, 13}},
    {49, "The Howling Hollow", 79, {78, 65}},
    {50, "The Crystal Lake", 79, {76, 74}},
    {51, "The Snow-Draped Ridge", 79, {77, 76}},
    {52, "The Evergreen Vallet", 79, {75, 79}},
    {53, "The Frozen Archway", 79, {79, 77, 10}},
    {54, "The Midnight Glade", 79, {71, 75, 10}},
    {55, "The Snow-Laden Ravine", 79, {77, 63}},
    {56, "The Starlit Pass", 79, {75, 74, 10}},
    {57, "The Salvation Cabin", 79, {79, 74, 74, 76, 76, 77, 25}},
};
// clang-format on

TEST(RoomCatalogue, EveryBlockHasItsTitleWidthsAndLineLengths) {
    for (const ExpectedBlock& expected : expectedBlocks) {
        SCOPED_TRACE("room " + std::to_string(expected.room));
        // The room number itself is the index into the catalogue, so the first room checked here
        // is at index 1, not 0.
        const world::RoomDescription& room = world::roomCatalogue[static_cast<std::size_t>(expected.room)];
        EXPECT_EQ(room.title, expected.title);
        EXPECT_EQ(room.barWidth, expected.barWidth);
        // This has to be an ASSERT: the loop below runs to the room's own line count, and a room
        // with an extra line would otherwise index past the end of lineLengths.
        ASSERT_EQ(room.lineCount(), static_cast<int>(expected.lineLengths.size()));
        for (int i = 0; i < room.lineCount(); ++i) {
            std::string_view line = room.lines[static_cast<std::size_t>(i)];
            SCOPED_TRACE(std::string(line));
            EXPECT_EQ(static_cast<int>(line.size()), expected.lineLengths[static_cast<std::size_t>(i)]);
            // Together these checks pin the indent at exactly four spaces: the first four bytes
            // are blank and the fifth is not.
            EXPECT_EQ(line.substr(0, 4), "    ");
            EXPECT_NE(line[4], ' ');
            EXPECT_NE(line.back(), ' ');
            EXPECT_EQ(line.substr(4).find("  "), std::string_view::npos) << "doubled space";
            for (char byte : line) {
                // Where char is signed, byte 0x93 would be negative and never equal 0x93, so the
                // comparisons use the unsigned value.
                auto code = static_cast<unsigned char>(byte);
                // Just one line in the catalogue, the fourth of room 7, may hold the bytes 0x93
                // and 0x94. Everything else must lie between 0x20 and 0x7E.
                bool engraving = expected.room == 7 && i == 3 && (code == 0x93 || code == 0x94);
                EXPECT_TRUE(engraving || (code >= 0x20 && code < 0x7F)) << "byte " << int(code);
            }
        }
    }
}

TEST(RoomCatalogue, TheBridgeEngravingSitsBetweenTheTwoLetters) {
    // The byte check in the test above merely permits 0x93 and 0x94 on this line; this one
    // requires them, directly around the engraved words.
    std::string_view line = world::roomCatalogue[7].lines[3];
    EXPECT_NE(line.find("\x93" "Noel's Passage." "\x94"), std::string_view::npos);
}

// The help screen promises that things have capital letters. In a description, a capital starts
// a sentence or belongs to a name the catalogue lists for that room, and every listed name shows.
TEST(RoomCatalogue, CapitalsStartSentencesOrNameWhatTheRoomHolds) {
    // Works on one joined string per room, in two passes. The first finds each listed name and
    // blanks it out; the second walks the remaining words and reports a capital that does not open
    // a sentence.
    for (int room = 1; room <= world::roomCount; ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        const world::RoomDescription& block = world::roomCatalogue[static_cast<std::size_t>(room)];
        std::string text;
        // The indent goes and a single space takes the place of the line break, so a name that
        // wraps from one line to the next is still found.
        for (int i = 0; i < block.lineCount(); ++i) text += std::string(block.lines[static_cast<std::size_t>(i)].substr(4)) + " ";
        for (const world::NamedThing& thing : world::namedThings) {
            if (thing.room != room) continue;
            std::size_t at = text.find(thing.name);
            EXPECT_NE(at, std::string::npos) << thing.name << " is not shown";
            // Each occurrence is overwritten with as many lower-case n's, so a name of five
            // letters becomes "nnnnn". Its capitals no longer trouble the scan below, while the
            // full stop after it still ends the sentence. If one name of a room contains another,
            // the longer must be listed first: once the shorter is overwritten, the longer can't
            // be found.
            for (; at != std::string::npos; at = text.find(thing.name, at)) text.replace(at, thing.name.size(), thing.name.size(), 'n');
        }
        std::istringstream words(text);
        // The first word of a description opens a sentence, so its capital is allowed.
        bool sentenceStarts = true;
        for (std::string word; words >> word;) {
            // Opening quotes and brackets are stepped over, so the capital is looked for in the
            // first real character of the word.
            std::size_t first = word.find_first_not_of("\x93\"'(");
            if (!sentenceStarts && first != std::string::npos && std::isupper(static_cast<unsigned char>(word[first])))
                ADD_FAILURE() << "capital inside a sentence: " << word;
            // Closing marks are stepped over too: a word that ends in a full stop followed by a
            // quote still ends its sentence. A word made only of such marks gives npos and counts
            // as no sentence end.
            std::size_t last = word.find_last_not_of("\x94\"')");
            sentenceStarts = last != std::string::npos && std::string_view(".?!").find(word[last]) != std::string_view::npos;
        }
    }
}

// What the room's description says, its lines joined without their indents.
std::string prose(int room) {
    const world::RoomDescription& block = world::roomCatalogue[static_cast<std::size_t>(room)];
    std::string text;
    // The added space keeps the last word of a line apart from the first word of the next; without
    // it the two would run together and whole-word searches would miss both.
    for (int i = 0; i < block.lineCount(); ++i) text += std::string(block.lines[static_cast<std::size_t>(i)].substr(4)) + " ";
    return text;
}

// The spear on the rock and the woman on the bridge are there to be found by trying: neither
// room's description gives them away, not even in part of a longer word.
TEST(RoomCatalogue, TheRockAndTheBridgeKeepTheirSecrets) {
    // The words are searched as substrings, so "gold" also catches "golden". Neither "woman" nor
    // "women" contains the other, so both are listed. Entries must be lower case, because the text
    // is lowered before the search.
    const std::string_view giveaways[] = {"spear", "gold", "althea", "woman", "women"};
    for (int room : {world::shepherdsRock, world::snowCoveredBridge}) {
        std::string text = prose(room);
        // The cast matters: std::tolower is undefined for negative values other than EOF, which a
        // byte above 0x7F becomes where char is signed.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (std::string_view word : giveaways)
            EXPECT_EQ(text.find(word), std::string::npos) << "room " << room << " says " << word;
    }
}

// A direction that a description names ("the trail bends north") is a way out of that room.
TEST(RoomCatalogue, EveryDirectionTheProseNamesIsAPassage) {
    for (int room = 1; room <= world::roomCount; ++room) {
        for (const world::DirectionWords& words : world::directionWords) {
            std::string_view name = words.commands[1];  // NORTH, EAST, SOUTH, WEST
            if (!testing_support::namesWord(prose(room), name)) continue;
            // A passage of 0 means there is no way out in that direction.
            EXPECT_NE(world::passage(room, words.direction), 0) << "room " << room << " names " << name;
        }
    }
}

TEST(RoomCatalogue, BlockIsBarLinesAndSeparatorWithNothingElse) {
    screen::HeadlessFrontEnd frontEnd;
    screen::TextScreen screen(frontEnd);
    screen.openScreen();
    world::describeRoom(screen, 12);
    // The bar is two underscores, the 14 characters of the title and 63 more underscores, which
    // makes the 79 of the room's barWidth.
    EXPECT_EQ(screen::rowBytes(screen.grid(), 1), padded("__The Bear's Den" + std::string(63, '_')));
    EXPECT_EQ(screen::rowBytes(screen.grid(), 6), padded(std::string(79, '_')));
    // Room 12 has four description lines: the bar is on row 1, the text on rows 2 to 5 and the
    // separator on row 6, so the cursor rests on row 7 with no blank row added.
    EXPECT_EQ(screen.cursorRow(), 7);

    // Rooms run from 1 to 57, so these are the neighbours just outside and a negative number.
    // Describing them must leave the cursor where it was.
    for (int outside : {0, 58, -1}) {
        world::describeRoom(screen, outside);
        EXPECT_EQ(screen.cursorRow(), 7) << outside;
    }
}

// Visits every room from the start, depth first, and back: the moves and the rooms they reach.
void tour(int room, std::set<int>& seen, std::vector<std::pair<char, int>>& steps) {
    // The room is marked before its neighbours are tried, which is what ends the recursion on a
    // map with loops. The steps form one unbroken walk: a move in, everything beyond it, then the
    // opposite move back. That relies on each passage taken being open both ways; a one-way
    // passage would put the walk in another room than the one recorded.
    seen.insert(room);
    // For each direction, the letter to type going out and the letter that comes back.
    const std::map<world::Direction, std::pair<char, char>> letters = {
        {world::Direction::north, {'N', 'S'}}, {world::Direction::east, {'E', 'W'}},
        {world::Direction::south, {'S', 'N'}}, {world::Direction::west, {'W', 'E'}}};
    for (world::Direction direction : world::allDirections) {
        int next = world::passage(room, direction);
        // Skips walls, where passage gives 0, and rooms already visited.
        if (!next || seen.count(next)) continue;
        steps.push_back({letters.at(direction).first, next});
        tour(next, seen, steps);
        // The step back records the room returned to, so its block is checked again on each
        // return, at a different point of the game.
        steps.push_back({letters.at(direction).second, room});
    }
}

TEST(RoomCatalogue, EveryRoomsBlockFitsTheTurnScreenWithoutScrolling) {
    std::set<int> seen;
    std::vector<std::pair<char, int>> steps;
    tour(1, seen, steps);
    // Guards the test against a map with an unreachable room, whose block would otherwise go
    // unchecked without notice. With 57 rooms the walk enters 56 new ones and backs out of each,
    // 112 steps in all.
    ASSERT_EQ(seen.size(), 57u);

    testing_support::GameRun game;
    double at = game.closePrologue();
    for (auto [move, room] : steps) {
        at = game.enter(at, std::string(1, move));
        // The check is only queued here and runs later, inside game.run(), when the loop variables
        // are gone; the room is therefore captured by value. The initialiser form is needed
        // because C++17 does not let a lambda capture a structured binding directly.
        game.frontEnd.at(at, [&game, room = room] {
            SCOPED_TRACE("room " + std::to_string(room));
            const world::RoomDescription& block = world::roomCatalogue[static_cast<std::size_t>(room)];
            // The title bar is on row 18, the text starts on row 19, the separator follows the
            // text and the prompt follows the separator. Two lines of text put the prompt on row
            // 22, and the seven lines of room 57 put it on row 27.
            const int promptRow = 18 + block.lineCount() + 2;
            EXPECT_GE(promptRow, 22);
            EXPECT_LE(promptRow, 27);
            // Had the block run off the bottom, every row would have moved up and this "+" with
            // it.
            EXPECT_EQ(game.shownRow(6).substr(12, 1), "+") << "the header has not scrolled";
            EXPECT_EQ(game.shownRow(18), padded(layout::titleBar(block.title, block.barWidth)));
            for (int i = 0; i < block.lineCount(); ++i)
                EXPECT_EQ(game.shownRow(19 + i), padded(std::string(block.lines[static_cast<std::size_t>(i)])));
            EXPECT_EQ(game.shownRow(promptRow - 1), padded(std::string(static_cast<std::size_t>(block.barWidth), '_')));
            EXPECT_EQ(game.shownRow(promptRow).substr(0, 2), "> ");
        });
    }
    // The queued checks take place during this call. No command in the walk ends the game, so it
    // has to stop when the script does.
    EXPECT_EQ(game.run(), testing_support::GameRun::Outcome::stopped);
}

}  // namespace
