// Examine, take and kick: the commands about things in the world.
#pragma once

#include <string_view>

#include "game/game_state.h"
#include "screen/text_screen.h"

namespace objects {

// Rooms where things can be done.
inline constexpr int shepherdsRock = 15;
inline constexpr int winterAltar = 18;
inline constexpr int glacierThroneGallery = 36;
inline constexpr int snowCoveredBridge = 47;

// Carries out an object command; does nothing for any other line. The winning kick ends
// the program and does not return.
void handleObjectCommand(screen::TextScreen& screen, game::GameState& state, std::string_view command);

}  // namespace objects
