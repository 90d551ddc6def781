// The keys a front end has told the game are down, each with the press the game was given, so
// that a key's release is the release of that very press: the same character or scan code, even
// when Shift went up first or the layout changed while the key was held. The window holds its
// keys by SDL scan code, the page by the browser's `code`.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "screen/key_event.h"

namespace screen {

template <typename Key>
class HeldKeys {
public:
    // The game is given the press, and the key is held until it goes up.
    void press(Key key, const KeyEvent& press, std::vector<KeyEvent>& keys) {
        keys.push_back(press);
        held_.insert_or_assign(std::move(key), press);
    }

    // The key went up: the game is given the release of the press it had. A key the game was
    // never given (a shortcut, a key with nothing for the game) goes up unseen.
    template <typename Sought>
    void release(const Sought& key, std::vector<KeyEvent>& keys) {
        auto held = held_.find(key);
        if (held == held_.end()) return;
        KeyEvent release = held->second;
        release.pressed = false;
        keys.push_back(release);
        held_.erase(held);
    }

private:
    std::map<Key, KeyEvent, std::less<>> held_;
};

// Text that came with no key of its own: a key pressed and released at once.
inline void tap(KeyEvent press, std::vector<KeyEvent>& keys) {
    keys.push_back(press);
    press.pressed = false;
    keys.push_back(press);
}

}  // namespace screen
