// The 57 rooms' exits and the movement step.
#include "world/map.h"

namespace world {

// clang-format off
const std::array<RoomExits, roomCount + 1> roomExits = {{
    //  hint                        north east south west
    {"",                               0,   0,   0,   0},
    {"NORTH",                          2,   0,   0,   0},  //  1 The Snowy Trailhead
    {"NORTH OR SOUTH",                 3,   0,   1,   0},  //  2 The Icebound Stream
    {"NORTH OR SOUTH",                 4,   0,   2,   0},  //  3 The Howling Glade
    {"EAST, WEST, OR SOUTH",           0,   5,   3,  12},  //  4 The Fallen Pine
    {"NORTH OR WEST",                  6,   0,   0,   4},  //  5 The Silent Copse
    {"NORTH OR SOUTH",                 7,   0,   5,   0},  //  6 The Abandoned Cabin
    {"EAST OR SOUTH",                  0,   8,   6,   0},  //  7 The Frostbitten Bridge
    {"EAST OR WEST",                   0,   9,   0,   7},  //  8 The Hunter's Shrine
    {"NORTH OR WEST",                 10,   0,   0,   8},  //  9 The Whispering Pines
    {"NORTH OR SOUTH",                11,   0,   9,   0},  // 10 The Frozen Lake
    {"WEST OR SOUTH",                  0,   0,  10,  56},  // 11 The Star-Lit Clearing
    {"EAST OR WEST",                   0,   4,   0,  13},  // 12 The Bear's Den
    {"NORTH, SOUTH, OR EAST",         20,  12,  14,   0},  // 13 The Forgotten Camp
    {"NORTH OR WEST",                 13,   0,   0,  15},  // 14 The North Wind Ridge
    {"EAST OR SOUTH",                  0,  14,  16,   0},  // 15 The Shepherd's Rock
    {"NORTH OR SOUTH",                15,   0,  17,   0},  // 16 The Frozen Grove
    {"NORTH OR WEST",                 16,   0,   0,  18},  // 17 The Storm's Heart
    {"EAST OR SOUTH",                  0,  17,  19,   0},  // 18 The Winter Altar
    {"NORTH",                         18,   0,   0,   0},  // 19 The Christmas Star's Glimmer
    {"WEST OR SOUTH",                  0,   0,  13,  21},  // 20 The Hearth of Hope
    {"NORTH OR EAST",                 22,  20,   0,   0},  // 21 The Crystal Hall
    {"NORTH OR SOUTH",                23,   0,  21,   0},  // 22 The Snowflake Ballroom
    {"WEST OR SOUTH",                  0,   0,  22,  24},  // 23 The Frozen Throne Room
    {"NORTH OR EAST",                 25,  23,   0,   0},  // 24 The Icicle Corridor
    {"NORTH OR SOUTH",                26,   0,  24,   0},  // 25 The Starry Courtyard
    {"NORTH OR SOUTH",                27,   0,  25,   0},  // 26 The Frostbite Armory
    {"EAST, WEST, OR SOUTH",           0,  28,  26,  55},  // 27 The Velvet Lounge
    {"EAST, WEST, OR SOUTH",           0,  29,  31,  27},  // 28 The Ice Sculpture Gallery
    {"EAST OR WEST",                   0,  30,   0,  28},  // 29 The Polar Hall
    {"NORTH OR WEST",                 41,   0,   0,  29},  // 30 The Northern Light Observatory
    {"NORTH OR SOUTH",                28,   0,  32,   0},  // 31 The Frosted Library
    {"NORTH OR EAST",                 31,  33,   0,   0},  // 32 The Gilded Ice Kitchen
    {"EAST OR WEST",                   0,  34,   0,  32},  // 33 The Arctic Aviary
    {"WEST OR SOUTH",                  0,   0,  35,  33},  // 34 The Icebound Maze
    {"NORTH, SOUTH, OR EAST",         34,  36,  37,   0},  // 35 The Enchanted Mirror Room
    {"WEST",                           0,   0,   0,  35},  // 36 The Glacier Throne Gallery
    {"NORTH, SOUTH, OR WEST",         35,   0,  39,  38},  // 37 The Snowfall Chamber
    {"EAST",                           0,  37,   0,   0},  // 38 The Aurora Vault
    {"NORTH OR EAST",                 37,  40,   0,   0},  // 39 The Evergreen Solarium
    {"WEST",                           0,   0,   0,  39},  // 40 The Hall of Frozen Legends
    {"NORTH OR SOUTH",                42,   0,  30,   0},  // 41 The Frozen River
    {"NORTH OR SOUTH",                43,   0,  41,   0},  // 42 The Frostbitten CLearing
    {"NORTH, SOUTH, OR WEST",         44,   0,  42,  50},  // 43 The Silent Pines
    {"NORTH OR SOUTH",                45,   0,  43,   0},  // 44 The Icicle Cavern
    {"WEST OR SOUTH",                  0,   0,  44,  46},  // 45 The Wind-Whipped Bluff
    {"EAST OR WEST",                   0,  45,   0,  47},  // 46 The Frosted Meadow
    {"EAST OR SOUTH",                  0,  46,  48,   0},  // 47 The Snow-Covered Bridge
    {"NORTH OR SOUTH",                47,   0,  49,   0},  // 48 The Frozen Waterfall
    {"NORTH OR SOUTH",                48,   0,  51,   0},  // 49 The Howling Hollow
    {"EAST",                           0,  43,   0,   0},  // 50 The Crystal Lake
    {"NORTH OR WEST",                 49,   0,   0,  52},  // 51 The Snow-Draped Ridge
    {"EAST OR WEST",                   0,  51,   0,  53},  // 52 The Evergreen Vallet
    {"EAST OR SOUTH",                  0,  52,  54,   0},  // 53 The Frozen Archway
    {"NORTH OR SOUTH",                53,   0,  55,   0},  // 54 The Midnight Glade
    {"NORTH OR EAST",                 54,  27,   0,   0},  // 55 The Snow-Laden Ravine
    {"EAST OR NORTH",                 57,  11,   0,   0},  // 56 The Starlit Pass
    {"SOUTH",                          0,   0,  56,   0},  // 57 The Salvation Cabin
}};
// clang-format on

const std::array<DirectionWords, 4> directionWords = {{
    {Direction::north, {"GO NORTH", "NORTH", "N"}},
    {Direction::east, {"GO EAST", "EAST", "E"}},
    {Direction::south, {"GO SOUTH", "SOUTH", "S"}},
    {Direction::west, {"GO WEST", "WEST", "W"}},
}};

int passage(int room, Direction direction) {
    if (room < 1 || room > roomCount) return 0;
    const RoomExits& exits = roomExits[static_cast<std::size_t>(room)];
    switch (direction) {
        case Direction::north: return exits.north;
        case Direction::east: return exits.east;
        case Direction::south: return exits.south;
        case Direction::west: return exits.west;
    }
    return 0;
}

void fillExitHints(game::GameState& state) {
    for (int room = 1; room <= roomCount; ++room)
        state.exitHints[static_cast<std::size_t>(room)] = roomExits[static_cast<std::size_t>(room)].hint;
}

bool handleMove(game::GameState& state, std::string_view command) {
    for (const DirectionWords& words : directionWords) {
        for (std::string_view text : words.commands) {
            if (command != text) continue;
            if (int destination = passage(state.currentRoom, words.direction)) state.currentRoom = destination;
            return true;
        }
    }
    return false;
}

}  // namespace world
