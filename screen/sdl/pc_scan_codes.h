// The PC keyboard scan code of a key, for keys that reach the game by scan code alone.
#pragma once

#include <SDL_scancode.h>

#include <cstdint>
#include <optional>

namespace screen::window {

// The set 1 make code of the key at this position on a PC keyboard, without the E0 or E1 prefix
// that extended keys send first; none for keys a PC keyboard does not have.
std::optional<std::uint8_t> pcScanCodeOf(SDL_Scancode scancode);

}  // namespace screen::window
