// The two screens every room offers: help and inventory.
#pragma once

#include "screen/text_screen.h"
#include "state/game_state.h"

namespace game {

// Shows the list of commands, and returns after the next key.
void showHelpScreen(screen::TextScreen& screen);

// Shows which of the lantern and the knife the player still carries, and returns after the next key.
void showInventoryScreen(screen::TextScreen& screen, const GameState& state);

}  // namespace game
