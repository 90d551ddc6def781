// Turns the page's keydown and keyup events into the text screen's key presses and releases.
//
// A browser names every key event twice: `key`, what the key types on the player's layout
// ("a", "A", "é") or, when it types nothing, the key's name ("Enter", "ArrowUp", "Shift"), and
// `code`, the physical key ("KeyA", "ShiftLeft"). Presses go by `key`, so the game gets the
// character the player's layout types; releases go by `code`, so a release carries the press
// it ends even when Shift went up first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/held_keys.h"
#include "screen/key_event.h"

namespace screen::web {

// One key as the page sends it: page_keys.js queues keys with these very fields.
struct BrowserKey {
    bool down = true;
    std::string_view code;     // the physical key; empty for text that no key of its own typed
    std::string_view name;     // the key's name when it types no character, otherwise empty
    char32_t character = 0;    // the one character the key types, or 0
    bool ctrl = false;
};

class BrowserKeyReader {
public:
    // Appends what the event means to the game (nothing, a press, a release, or a tap).
    void read(const BrowserKey& key, std::vector<KeyEvent>& keys);

private:
    // Keys that are down, by the browser's `code`.
    HeldKeys<std::string> held_;
};

}  // namespace screen::web
