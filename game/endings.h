// The three ways a game ends. Each shows its closing screen and ends the program.
#pragma once

#include "screen/text_screen.h"

namespace game {

[[noreturn]] void showFarewellScreen(screen::TextScreen& screen);
[[noreturn]] void showVictoryScreen(screen::TextScreen& screen);
[[noreturn]] void showGameOverScreen(screen::TextScreen& screen);

}  // namespace game
