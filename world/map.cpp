// The direction words, the map's passages and hints as the room catalogue gives them, and the
// movement step.
#include "world/map.h"

#include "world/room_catalogue.h"

namespace world {

// handleMove compares these words whole and with their case, so "n" or "GO  NORTH" matches
// nothing. No word appears twice, so the order of the rows changes no result.
const std::array<DirectionWords, 4> directionWords = {{
    {Direction::north, {"GO NORTH", "NORTH", "N"}},
    {Direction::east, {"GO EAST", "EAST", "E"}},
    {Direction::south, {"GO SOUTH", "SOUTH", "S"}},
    {Direction::west, {"GO WEST", "WEST", "W"}},
}};

int passage(int room, Direction direction) {
    // Keeps out placeholder 0, and negative numbers, which the cast below would turn into huge
    // indexes.
    if (room < 1 || room > roomCount) return 0;
    const Passages& exits = roomCatalogue[static_cast<std::size_t>(room)].passages;
    switch (direction) {
        case Direction::north: return exits.north;
        case Direction::east: return exits.east;
        case Direction::south: return exits.south;
        case Direction::west: return exits.west;
    }
    return 0;
}

screen::WaysOut waysOut(int room) {
    return {passage(room, Direction::north) != 0, passage(room, Direction::east) != 0,
            passage(room, Direction::south) != 0, passage(room, Direction::west) != 0};
}

void fillExitHints(game::GameState& state) {
    // Starts at 1, so exit hint 0 is left as it was.
    for (int room = 1; room <= roomCount; ++room)
        state.exitHints[static_cast<std::size_t>(room)] = roomCatalogue[static_cast<std::size_t>(room)].exitHint;
}

bool handleMove(game::GameState& state, std::string_view command) {
    for (const DirectionWords& words : directionWords) {
        for (std::string_view text : words.commands) {
            if (command != text) continue;
            // A 0 from passage leaves currentRoom alone: in room 1, "N" moves to 2, while "E"
            // stays put and still returns true.
            if (int destination = passage(state.currentRoom, words.direction)) state.currentRoom = destination;
            return true;
        }
    }
    return false;
}

}  // namespace world
