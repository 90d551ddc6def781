// The key reader: pairs key presses with the text they typed, and keeps window shortcuts
// away from the game.
#include "screen/sdl/key_reader.h"

#include <array>
#include <string_view>

#include "screen/cp437.h"
#include "screen/sdl/pc_scan_codes.h"

namespace screen::window {

namespace {

// Keys that type no text but are reported by their PC scan code.
struct NonCharacterKey {
    SDL_Keycode key;
    KeyKind kind;
    std::uint8_t scanCode;
};

constexpr std::array<NonCharacterKey, 30> nonCharacterKeys = {{
    {SDLK_LSHIFT, KeyKind::modifier, scan::leftShift},
    {SDLK_RSHIFT, KeyKind::modifier, scan::rightShift},
    {SDLK_LCTRL, KeyKind::modifier, scan::ctrl},
    {SDLK_RCTRL, KeyKind::modifier, scan::ctrl},
    {SDLK_LALT, KeyKind::modifier, scan::alt},
    {SDLK_RALT, KeyKind::modifier, scan::alt},
    {SDLK_CAPSLOCK, KeyKind::modifier, scan::capsLock},
    {SDLK_NUMLOCKCLEAR, KeyKind::modifier, scan::numLock},
    {SDLK_SCROLLLOCK, KeyKind::modifier, scan::scrollLock},
    {SDLK_F1, KeyKind::special, scan::f1},
    {SDLK_F2, KeyKind::special, scan::f2},
    {SDLK_F3, KeyKind::special, scan::f3},
    {SDLK_F4, KeyKind::special, scan::f4},
    {SDLK_F5, KeyKind::special, scan::f5},
    {SDLK_F6, KeyKind::special, scan::f6},
    {SDLK_F7, KeyKind::special, scan::f7},
    {SDLK_F8, KeyKind::special, scan::f8},
    {SDLK_F9, KeyKind::special, scan::f9},
    {SDLK_F10, KeyKind::special, scan::f10},
    {SDLK_F12, KeyKind::special, scan::f12},
    {SDLK_HOME, KeyKind::special, scan::home},
    {SDLK_UP, KeyKind::special, scan::up},
    {SDLK_PAGEUP, KeyKind::special, scan::pageUp},
    {SDLK_LEFT, KeyKind::special, scan::left},
    {SDLK_RIGHT, KeyKind::special, scan::right},
    {SDLK_END, KeyKind::special, scan::end},
    {SDLK_DOWN, KeyKind::special, scan::down},
    {SDLK_PAGEDOWN, KeyKind::special, scan::pageDown},
    {SDLK_INSERT, KeyKind::special, scan::insert},
    {SDLK_DELETE, KeyKind::special, scan::del},
}};

// With Num Lock on (and Shift up) the keypad types digits; otherwise it types nothing and moves
// the cursor instead. So these keys wait for their text like any other, and only a key that
// typed none is the cursor key.
constexpr std::array<NonCharacterKey, 11> keypadCursorKeys = {{
    {SDLK_KP_7, KeyKind::special, scan::home},
    {SDLK_KP_8, KeyKind::special, scan::up},
    {SDLK_KP_9, KeyKind::special, scan::pageUp},
    {SDLK_KP_4, KeyKind::special, scan::left},
    {SDLK_KP_5, KeyKind::special, scan::keypadCentre},
    {SDLK_KP_6, KeyKind::special, scan::right},
    {SDLK_KP_1, KeyKind::special, scan::end},
    {SDLK_KP_2, KeyKind::special, scan::down},
    {SDLK_KP_3, KeyKind::special, scan::pageDown},
    {SDLK_KP_0, KeyKind::special, scan::insert},
    {SDLK_KP_PERIOD, KeyKind::special, scan::del},
}};

// Keys that have a character although SDL sends no text for them.
struct ControlKey {
    SDL_Keycode key;
    std::uint8_t character;
};

constexpr std::array<ControlKey, 5> controlKeys = {{
    {SDLK_RETURN, enterKey},
    {SDLK_KP_ENTER, enterKey},
    {SDLK_BACKSPACE, backspaceKey},
    {SDLK_TAB, tabKey},
    {SDLK_ESCAPE, escapeKey},
}};

template <std::size_t size>
std::optional<KeyEvent> findNonCharacterKey(const std::array<NonCharacterKey, size>& table, SDL_Keycode key) {
    for (const NonCharacterKey& entry : table)
        if (entry.key == key) return KeyEvent{true, entry.kind, 0, entry.scanCode};
    return std::nullopt;
}

std::optional<KeyEvent> keyWithoutText(SDL_Keycode key) {
    for (const ControlKey& control : controlKeys)
        if (control.key == key) return characterKey(control.character);
    return findNonCharacterKey(nonCharacterKeys, key);
}

bool isFullScreenShortcut(const SDL_Keysym& keysym) {
    bool enter = keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER;
    return keysym.sym == SDLK_F11 || (enter && (keysym.mod & KMOD_ALT));
}

}  // namespace

WindowRequest KeyReader::read(const SDL_Event& event, std::vector<KeyEvent>& keys) {
    switch (event.type) {
    case SDL_KEYDOWN:
        return keyDown(event.key, keys);
    case SDL_KEYUP:
        keyUp(event.key, keys);
        break;
    case SDL_TEXTINPUT:
        textInput(event.text.text, keys);
        break;
    default:
        break;
    }
    return WindowRequest::none;
}

void KeyReader::endOfBatch(std::vector<KeyEvent>& keys) { settlePendingWithoutText(keys); }

WindowRequest KeyReader::keyDown(const SDL_KeyboardEvent& key, std::vector<KeyEvent>& keys) {
    settlePendingWithoutText(keys);
    if (isFullScreenShortcut(key.keysym)) return key.repeat ? WindowRequest::none : WindowRequest::toggleFullScreen;
    if (auto known = keyWithoutText(key.keysym.sym))
        held_.press(key.keysym.scancode, *known, keys);
    else
        pending_ = key;
    return WindowRequest::none;
}

void KeyReader::keyUp(const SDL_KeyboardEvent& key, std::vector<KeyEvent>& keys) {
    settlePendingWithoutText(keys);
    held_.release(key.keysym.scancode, keys);
}

void KeyReader::textInput(std::string_view text, std::vector<KeyEvent>& keys) {
    // Whatever is malformed is skipped, as is a character cut short at the end.
    for (std::size_t at = 0; at < text.size();) {
        Utf8Character typed = firstUtf8Character(text.substr(at));
        at += typed.length == 0 ? text.size() - at : typed.length;
        if (!typed.character) continue;
        std::optional<std::uint8_t> byte = cp437ByteOf(*typed.character);
        if (pending_) {
            // A character the screen cannot show is no key the game could use.
            if (byte) held_.press(pending_->keysym.scancode, characterKey(*byte), keys);
            pending_.reset();
        } else if (byte) {
            // Text with no key of its own, as an input method composes it: a tap.
            tap(characterKey(*byte), keys);
        }
    }
}

// A key that typed no text: a control character for Ctrl with a letter, as on a PC keyboard; a
// cursor key for the keypad; for any other key, its scan code. A key a PC keyboard does not
// have (SDL knows no position for it) has no scan code and is no key for the game.
void KeyReader::settlePendingWithoutText(std::vector<KeyEvent>& keys) {
    if (!pending_) return;
    const SDL_Keysym& keysym = pending_->keysym;
    if ((keysym.mod & KMOD_CTRL) && keysym.sym >= SDLK_a && keysym.sym <= SDLK_z)
        held_.press(keysym.scancode, characterKey(static_cast<std::uint8_t>(keysym.sym - SDLK_a + 1)), keys);
    else if (auto keypad = findNonCharacterKey(keypadCursorKeys, keysym.sym))
        held_.press(keysym.scancode, *keypad, keys);
    else if (auto scanCode = pcScanCodeOf(keysym.scancode))
        held_.press(keysym.scancode, specialKey(*scanCode), keys);
    pending_.reset();
}

}  // namespace screen::window
