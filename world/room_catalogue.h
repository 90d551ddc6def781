// The room catalogue: one entry per room holds all the game knows about it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "state/game_state.h"
#include "screen/text_screen.h"

namespace world {

using game::roomCount;

// Where each way out of a room leads: a room number, or 0 where there is no passage.
struct Passages {
    int north = 0;
    int east = 0;
    int south = 0;
    int west = 0;
};

// One room: its number, the title of its description block, the exit hint the compass reads,
// its passages, the width of its title bar and separator (80 or 79), and its description lines.
struct RoomDescription {
    int number;
    std::string_view title;
    std::string_view exitHint;
    Passages passages;
    int barWidth;
    std::array<std::string_view, 7> lines;  // each indented by four spaces; unused ones empty

    constexpr int lineCount() const {
        int count = 0;
        while (count < static_cast<int>(lines.size()) && !lines[static_cast<std::size_t>(count)].empty())
            ++count;
        return count;
    }
};

// Indexed by room number; entry 0 is a placeholder.
extern const std::array<RoomDescription, roomCount + 1> roomCatalogue;

// The rooms where the object commands can do something.
inline constexpr int shepherdsRock = 15;
inline constexpr int winterAltar = 18;
inline constexpr int glacierThroneGallery = 36;
inline constexpr int snowCoveredBridge = 47;

// A name that a room's prose writes with capitals: a thing that a command acts on in that room,
// or the name engraved on the bridge. Any other capital in a description starts a sentence.
struct NamedThing {
    int room;
    std::string_view name;
};

inline constexpr std::array<NamedThing, 3> namedThings = {{
    {7, "Noel's Passage"},
    {winterAltar, "Dried Herbs"},    // EXAMINE DRIED HERBS
    {glacierThroneGallery, "Door"},  // KICK DOOR, KICK OPEN DOOR
}};

// Prints the room's block at the cursor; nothing for a number that names no room.
void describeRoom(screen::TextScreen& screen, int room);

}  // namespace world
