// The three ways a game ends. Each shows its closing screen and ends the program.
#pragma once

#include "screen/text_screen.h"

namespace game {

// The player quit: thanks and goodbye.
[[noreturn]] void showFarewellScreen(screen::TextScreen& screen);
// The winning kick: the way home.
[[noreturn]] void showVictoryScreen(screen::TextScreen& screen);
// The countdown ran out.
[[noreturn]] void showGameOverScreen(screen::TextScreen& screen);

}  // namespace game
