// Movement: the direction words, the passages and exit hints read from the room catalogue, and
// the step that walks a passage.
#pragma once

#include <array>
#include <string_view>

#include "screen/words.h"
#include "state/game_state.h"

namespace world {

using game::roomCount;

enum class Direction { north, east, south, west };
inline constexpr std::array<Direction, 4> allDirections = {
    Direction::north, Direction::east, Direction::south, Direction::west};

// The commands that select each direction, in the order they are tried.
struct DirectionWords {
    Direction direction;
    std::array<std::string_view, 3> commands;
};
extern const std::array<DirectionWords, 4> directionWords;

// The destination of a passage, or 0 when the room has none that way.
int passage(int room, Direction direction);

// The passages out of the room, as the words channel tells them.
screen::WaysOut waysOut(int room);

// Fills the game's exit hints from the room catalogue.
void fillExitHints(game::GameState& state);

// Takes one passage for a direction command. True when the command was a direction,
// whether or not the room has a passage that way.
bool handleMove(game::GameState& state, std::string_view command);

}  // namespace world
