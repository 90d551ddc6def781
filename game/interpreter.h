// The command interpreter.
#pragma once

#include <string>
#include <string_view>

#include "state/game_state.h"
#include "screen/text_screen.h"

namespace game {

// Upper-cases a to z and strips spaces from both ends.
std::string normaliseCommand(std::string_view line);

// Carries out one typed line; returns when the turn is over (not at all for an ending).
void runCommandStep(screen::TextScreen& screen, GameState& state, std::string_view line);

}  // namespace game
