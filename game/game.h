// Start-up, the prologue and the turn loop: the game from its first frame to an ending.
#pragma once

#include <span>
#include <string_view>

#include "game/game_state.h"
#include "screen/text_screen.h"

namespace game {

// Runs the whole game on the screen. It never returns: an ending finishes the program.
[[noreturn]] void runGame(screen::TextScreen& screen);

void showPrologue(screen::TextScreen& screen);
void drawTurnHeader(screen::TextScreen& screen, const GameState& state);

// Prints each text as a line of its own.
void printLines(screen::TextScreen& screen, std::span<const std::string_view> lines);

// Drops every key already waiting, then waits for one more.
void awaitKeyPress(screen::TextScreen& screen);

}  // namespace game
