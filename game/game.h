// Start-up, the prologue and the turn loop: the game from its first frame to an ending.
#pragma once

#include "state/game_state.h"
#include "screen/text_screen.h"

namespace game {

// Runs the whole game on the screen. It never returns: an ending finishes the program.
[[noreturn]] void runGame(screen::TextScreen& screen);

void showPrologue(screen::TextScreen& screen);
void drawTurnHeader(screen::TextScreen& screen, const GameState& state);

}  // namespace game
