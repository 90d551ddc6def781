// Turns the bytes a terminal sends for keys into key presses: no reading, no clock, no state.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "screen/key_event.h"

namespace screen {

// A lone Escape and the start of an escape sequence look alike; after this long without the
// rest of a sequence, the bytes are taken as typed.
inline constexpr double escapeSequenceTimeout = 0.025;

struct KeyParseRules {
    bool utf8 = true;        // bytes above 0x7F are UTF-8; otherwise they are dropped
    bool timedOut = false;   // the unfinished tail has waited escapeSequenceTimeout
};

struct ParsedKeys {
    std::vector<KeyEvent> presses;  // in order; the caller adds each release
    std::size_t consumed = 0;       // bytes used; the rest start a sequence still arriving
    bool repaintAsked = false;      // Ctrl+L, the terminal's own key, which is no key of the game's
};

ParsedKeys parseKeys(std::string_view bytes, KeyParseRules rules);

}  // namespace screen
