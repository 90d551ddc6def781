// Every room's description block: its title bar, a few lines of prose and a separator.
#pragma once

#include <array>
#include <string_view>

#include "game/game_state.h"
#include "screen/text_screen.h"

namespace world {

struct RoomDescription {
    std::string_view title;
    int barWidth;  // of the title bar and the separator: 80 or 79
    std::array<std::string_view, 7> lines;  // each indented by four spaces; unused ones empty

    int lineCount() const {
        int count = 0;
        while (count < static_cast<int>(lines.size()) && !lines[static_cast<std::size_t>(count)].empty())
            ++count;
        return count;
    }
};

// Indexed by room number; entry 0 is a placeholder.
extern const std::array<RoomDescription, game::roomCount + 1> roomCatalogue;

// The title bar: two underscores, the title, then underscores up to the width.
std::string titleBar(std::string_view title, int width);

// Prints the room's block at the cursor; nothing for a number that names no room.
void describeRoom(screen::TextScreen& screen, int room);

}  // namespace world
