// The game's own application icon.
#pragma once

#include "screen/icon.h"

namespace game {

inline constexpr int lanternIconSize = 50;

// The lantern, lanternIconSize pixels square, drawn once on first use.
const screen::Icon& lanternIcon();

}  // namespace game
