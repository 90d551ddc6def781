// Turns SDL keyboard events into the text screen's key presses and releases.
//
// SDL reports a typed key twice: the key going down, then (separately) the text it typed, which
// already has Shift, Caps Lock and the keyboard layout applied. The reader pairs the two, so a
// character key's press carries its typed character, and its release carries the same one.
#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "screen/held_keys.h"
#include "screen/key_event.h"

namespace screen::window {

// What a key asks of the window itself rather than of the game.
enum class WindowRequest { none, toggleFullScreen };

class KeyReader {
public:
    // Feeds one event; keys that are complete are appended to `keys`.
    WindowRequest read(const SDL_Event& event, std::vector<KeyEvent>& keys);

    // No more events are waiting: a key still waiting for its text typed none.
    void endOfBatch(std::vector<KeyEvent>& keys);

private:
    WindowRequest keyDown(const SDL_KeyboardEvent& key, std::vector<KeyEvent>& keys);
    void keyUp(const SDL_KeyboardEvent& key, std::vector<KeyEvent>& keys);
    void textInput(std::string_view text, std::vector<KeyEvent>& keys);
    void settlePendingWithoutText(std::vector<KeyEvent>& keys);

    // A key that went down and may still be followed by its text.
    std::optional<SDL_KeyboardEvent> pending_;
    // Keys that are down, by where they sit on the keyboard.
    HeldKeys<SDL_Scancode> held_;
};

}  // namespace screen::window
