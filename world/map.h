// The map: which way each room can be left, where each passage leads, and walking it.
#pragma once

#include <array>
#include <string_view>

#include "game/game_state.h"

namespace world {

using game::roomCount;

enum class Direction { north, east, south, west };
inline constexpr std::array<Direction, 4> allDirections = {
    Direction::north, Direction::east, Direction::south, Direction::west};

struct RoomExits {
    std::string_view hint;  // the words the compass looks for
    int north, east, south, west;  // destination room, or 0 where there is no passage
};

// Indexed by room number; entry 0 is a placeholder.
extern const std::array<RoomExits, roomCount + 1> roomExits;

// The commands that select each direction, in the order they are tried.
struct DirectionWords {
    Direction direction;
    std::array<std::string_view, 3> commands;
};
extern const std::array<DirectionWords, 4> directionWords;

// The destination of a passage, or 0 when the room has none that way.
int passage(int room, Direction direction);

// Fills the game's exit hints from the map.
void fillExitHints(game::GameState& state);

// Takes one passage for a direction command. True when the command was a direction,
// whether or not the room has a passage that way.
bool handleMove(game::GameState& state, std::string_view command);

}  // namespace world
