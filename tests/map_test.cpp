// The map's shape, computed from its tables, and the movement step.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "world/map.h"
#include "world/room_catalogue.h"

namespace {

using world::Direction;

// The switch returns for all four enumerators, so the last line is reached only by a value outside
// them.
Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::north: return Direction::south;
        case Direction::east: return Direction::west;
        case Direction::south: return Direction::north;
        case Direction::west: return Direction::east;
    }
    return direction;
}

std::string_view wordFor(Direction direction) {
    switch (direction) {
        case Direction::north: return "NORTH";
        case Direction::east: return "EAST";
        case Direction::south: return "SOUTH";
        case Direction::west: return "WEST";
    }
    return "";
}

// Two-way links as pairs (smaller room first).
std::set<std::pair<int, int>> links() {
    std::set<std::pair<int, int>> result;
    // Both ends of a passage insert the same pair: room 4 east gives 5 and room 5 west gives 4,
    // and each time {4, 5} goes in, so the set holds it once. The pair drops the direction, so a
    // one-way passage would look two-way here; EveryPassageLeadsBackAndStaysOnTheMap is what rules
    // that out.
    for (int room = 1; room <= world::roomCount; ++room)
        for (Direction direction : world::allDirections)
            if (int to = world::passage(room, direction)) result.insert({std::min(room, to), std::max(room, to)});
    return result;
}

// A flood fill over links without direction. The vector is a stack of rooms still to visit, and a
// room is pushed only when seen takes it for the first time, so the search ends even on a loop.
// The start counts as reached.
std::set<int> reachableFrom(int start, const std::set<std::pair<int, int>>& usable) {
    std::set<int> seen{start};
    std::vector<int> todo{start};
    while (!todo.empty()) {
        int room = todo.back();
        todo.pop_back();
        for (auto [a, b] : usable) {
            // The link's other end, or 0 when the link does not touch this room; rooms count from
            // 1, so 0 is free to mean none.
            int next = a == room ? b : b == room ? a : 0;
            if (next && seen.insert(next).second) todo.push_back(next);
        }
    }
    return seen;
}

TEST(MapShape, EveryPassageLeadsBackAndStaysOnTheMap) {
    std::map<Direction, int> perDirection;
    for (int room = 1; room <= world::roomCount; ++room) {
        for (Direction direction : world::allDirections) {
            int to = world::passage(room, direction);
            if (!to) continue;
            ++perDirection[direction];
            // Asserted, not expected: the number is looked up as a room just below, so one off the
            // map must stop the test first.
            ASSERT_GE(to, 1);
            ASSERT_LE(to, world::roomCount);
            EXPECT_EQ(world::passage(to, opposite(direction)), room) << room << " -> " << to;
        }
    }
    // Each passage north comes back as one south and each east as one west, so the counts pair up,
    // and 33 + 24 gives the 57 links.
    EXPECT_EQ(perDirection[Direction::north], 33);
    EXPECT_EQ(perDirection[Direction::east], 24);
    EXPECT_EQ(perDirection[Direction::south], 33);
    EXPECT_EQ(perDirection[Direction::west], 24);
    EXPECT_EQ(links().size(), 57u);
}

TEST(MapShape, EveryHintNamesExactlyTheRoomsPassages) {
    for (int room = 1; room <= world::roomCount; ++room) {
        std::string_view hint = world::roomCatalogue[static_cast<std::size_t>(room)].exitHint;
        for (Direction direction : world::allDirections) {
            bool named = hint.find(wordFor(direction)) != std::string_view::npos;
            EXPECT_EQ(named, world::passage(room, direction) != 0) << "room " << room << " " << wordFor(direction);
        }
    }
}

TEST(MapShape, EveryRoomIsConnectedWithTheStart) {
    EXPECT_EQ(reachableFrom(1, links()).size(), static_cast<std::size_t>(world::roomCount));
}

TEST(MapShape, DeadEndsAndForksAreTheKnownRooms) {
    std::set<int> oneWay, threeWays;
    for (int room = 1; room <= world::roomCount; ++room) {
        int exits = 0;
        for (Direction direction : world::allDirections) exits += world::passage(room, direction) != 0;
        EXPECT_GE(exits, 1);
        EXPECT_LE(exits, 3) << room;
        if (exits == 1) oneWay.insert(room);
        if (exits == 3) threeWays.insert(room);
    }
    // These lists agree with the counts above: 7 rooms with one exit and 7 with three use 28 of
    // the 114 passages, and the other 86, at two a room, make 43 rooms, 57 in all.
    EXPECT_EQ(oneWay, (std::set<int>{1, 19, 36, 38, 40, 50, 57}));
    EXPECT_EQ(threeWays, (std::set<int>{4, 13, 27, 28, 35, 37, 43}));
}

TEST(MapShape, TheOnlyLoopRunsThroughTheEighteenKnownRooms) {
    auto all = links();
    std::set<int> onLoop;
    for (auto link : all) {
        // A fresh copy each time, so just one link is missing. If every room can still be reached,
        // there is another way round and both ends lie on a loop; without a link towards a dead
        // end, rooms are cut off. 57 links over 57 rooms are one more than a tree needs, hence a
        // single loop.
        auto without = all;
        without.erase(link);
        if (reachableFrom(1, without).size() == static_cast<std::size_t>(world::roomCount)) {
            onLoop.insert(link.first);
            onLoop.insert(link.second);
        }
    }
    EXPECT_EQ(onLoop, (std::set<int>{27, 28, 29, 30, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 55}));
}

// The test reads rooms[i] for commands[i], so both lists must have the same length.
struct Walk {
    std::string name;
    int from;
    std::vector<std::string> commands;
    std::vector<int> rooms;  // where the player stands after each command
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

class MovementTest : public ::testing::TestWithParam<Walk> {};

TEST_P(MovementTest, FollowsThePassages) {
    const Walk& walk = GetParam();
    game::GameState state;
    state.currentRoom = walk.from;
    for (std::size_t i = 0; i < walk.commands.size(); ++i) {
        // True means the words were a direction, not that the player moved: S in room 1 returns
        // true and leaves the room at 1.
        EXPECT_TRUE(world::handleMove(state, walk.commands[i])) << walk.commands[i];
        EXPECT_EQ(state.currentRoom, walk.rooms[i]) << "after " << walk.commands[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, MovementTest,
    ::testing::Values(
        Walk{"BlockedDirectionsAtTheStart", 1, {"S", "E", "W", "GO WEST"}, {1, 1, 1, 1}},
        Walk{"NorthFromTheSolariumStopsInTheChamber", 39, {"N"}, {37}},
        Walk{"LoungeToRavineAndBack", 27, {"W", "E", "S"}, {55, 27, 26}},
        Walk{"AllTwelveWordsWork", 4, {"GO EAST", "WEST", "W", "EAST", "E", "GO WEST", "GO SOUTH", "NORTH", "SOUTH", "N", "S", "GO NORTH"},
             {5, 4, 12, 4, 5, 4, 3, 4, 3, 4, 3, 4}},
        Walk{"TheLoopFromTheLounge", 27,
             {"E", "E", "E", "N", "N", "N", "N", "N", "W", "W", "S", "S", "S", "W", "W", "S", "S", "E"},
             {28, 29, 30, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 55, 27}}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Whole strings are compared, capitals included, so handleMove relies on its caller for case and
// spacing. One state serves all the words because each must leave it in room 1, where a new state
// starts.
TEST(Movement, OnlyTheExactWordsAreDirections) {
    game::GameState state;
    for (std::string_view command : {"GO N", "MOVE NORTH", "NORTH EAST", "NORTHWARD", "GONORTH", "GO  NORTH", "", "n"}) {
        EXPECT_FALSE(world::handleMove(state, command)) << command;
        EXPECT_EQ(state.currentRoom, 1);
    }
}

TEST(Movement, EveryNamedDirectionMovesAndNoOtherDoes) {
    for (int room = 1; room <= world::roomCount; ++room) {
        for (const auto& words : world::directionWords) {
            // A new state for each try keeps one move from changing the room the next one starts
            // in.
            game::GameState state;
            state.currentRoom = room;
            world::handleMove(state, words.commands[0]);
            std::string_view hint = world::roomCatalogue[static_cast<std::size_t>(room)].exitHint;
            bool named = hint.find(wordFor(words.direction)) != std::string_view::npos;
            EXPECT_EQ(state.currentRoom != room, named) << room << " " << words.commands[0];
        }
    }
}

}  // namespace
