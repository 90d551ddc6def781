// Examine, take and kick: the commands about things in the world.
#pragma once

#include <string_view>

#include "state/game_state.h"
#include "screen/text_screen.h"

namespace objects {

// What is left for the game to do once an object command has had its say.
enum class Outcome { turnOver, victory };

// Carries out an object command; does nothing for any other line. The winning kick reports
// victory, and the game shows the ending.
Outcome handleObjectCommand(screen::TextScreen& screen, game::GameState& state, std::string_view command);

}  // namespace objects
