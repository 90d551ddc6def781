// The one record of a game in progress, and the game's name.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view gameTitle = "Tundra Lantern Tale";
inline constexpr std::string_view gameVersion = "v1.0";

inline constexpr int roomCount = 57;

struct GameState {
    int currentRoom = 1;
    int hasLantern = 0;
    int hasKnife = 0;
    int hasGoldenSpear = 0;

    int timeLimitMinutes = 0;
    int timeLimitSeconds = 0;
    int timeLimitTotal = 0;
    // On the scale of TextScreen::clockSeconds.
    double deadline = 0.0;

    // Indexed by room number; index 0 is unused.
    std::array<std::string_view, roomCount + 1> exitHints{};

    std::string command;
};

}  // namespace game
