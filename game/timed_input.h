// The command prompt: a small line editor racing the countdown of the time budget.
#pragma once

#include <cstdint>
#include <string>

#include "state/game_state.h"
#include "screen/text_screen.h"

namespace game {

// Reads one line at the "> " just printed. Returns it as typed (upper case, spaces kept);
// when the time runs out first, the game-over ending takes over and this never returns.
std::string readTimedCommand(screen::TextScreen& screen, const GameState& state);

// The value right-aligned in `places` characters, padded with spaces; a value too wide
// for its places is written whole after a "%".
std::string formatNumberField(std::int64_t value, int places);

// " [  mmmm:ss  ]" for the given time left.
std::string countdownText(double remaining);

}  // namespace game
