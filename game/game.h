// Start-up and the turn loop: the game from its first frame to an ending.
#pragma once

#include "state/game_state.h"
#include "screen/text_screen.h"

namespace game {

// Runs the whole game on the screen. It never returns: an ending finishes the program.
[[noreturn]] void runGame(screen::TextScreen& screen);

// Clears the screen and draws the top of a turn: the title box, the exit compass of the
// current room, and the hint about HELP, leaving the cursor below them.
void drawTurnHeader(screen::TextScreen& screen, const GameState& state);

}  // namespace game
