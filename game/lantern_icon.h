// The game's own application icon.
#pragma once

#include "screen/icon.h"

namespace game {

inline constexpr int lanternIconSize = 50;

const screen::Icon& lanternIcon();

}  // namespace game
