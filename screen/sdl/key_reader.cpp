// The key reader: pairs key presses with the text they typed, and keeps window shortcuts
// away from the game.
#include "screen/sdl/key_reader.h"

#include <array>
#include <string_view>

#include "screen/cp437.h"

namespace screen::window {

namespace {

// Keys that type no text but are reported by their PC scan code.
struct NonCharacterKey {
    SDL_Keycode key;
    KeyKind kind;
    std::uint8_t scanCode;
};

// The keypad's middle key, which has no name of its own when Num Lock is off.
constexpr std::uint8_t keypadCentre = 0x4C;

constexpr std::array<NonCharacterKey, 41> nonCharacterKeys = {{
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
    // With Num Lock off the keypad types nothing and moves the cursor instead.
    {SDLK_KP_7, KeyKind::special, scan::home},
    {SDLK_KP_8, KeyKind::special, scan::up},
    {SDLK_KP_9, KeyKind::special, scan::pageUp},
    {SDLK_KP_4, KeyKind::special, scan::left},
    {SDLK_KP_5, KeyKind::special, keypadCentre},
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
    {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_ESCAPE, 27},
}};

std::optional<KeyEvent> keyWithoutText(SDL_Keycode key) {
    for (const ControlKey& control : controlKeys)
        if (control.key == key) return characterKey(control.character);
    for (const NonCharacterKey& other : nonCharacterKeys)
        if (other.key == key) return KeyEvent{true, other.kind, 0, other.scanCode};
    return std::nullopt;
}

bool isFullScreenShortcut(const SDL_Keysym& keysym) {
    bool enter = keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER;
    return keysym.sym == SDLK_F11 || (enter && (keysym.mod & KMOD_ALT));
}

// Decodes UTF-8, skipping whatever is malformed.
std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> characters;
    std::size_t at = 0;
    while (at < text.size()) {
        auto lead = static_cast<unsigned char>(text[at++]);
        int following = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        if (following < 0) continue;
        constexpr std::array<unsigned char, 4> payloadOfLead = {0x7F, 0x1F, 0x0F, 0x07};
        char32_t character = lead & payloadOfLead[static_cast<std::size_t>(following)];
        int taken = 0;
        for (; taken < following && at < text.size(); ++taken, ++at) {
            auto next = static_cast<unsigned char>(text[at]);
            if ((next & 0xC0) != 0x80) break;
            character = (character << 6) | (next & 0x3F);
        }
        if (taken == following) characters.push_back(character);
    }
    return characters;
}

}  // namespace

std::optional<std::uint8_t> cp437ByteOf(char32_t character) {
    if (character >= 0x20 && character < 0x7F) return static_cast<std::uint8_t>(character);
    for (int byte = 1; byte < 256; ++byte)
        if (byte != ' ' && cp437ToUnicode[static_cast<std::size_t>(byte)] == character)
            return static_cast<std::uint8_t>(byte);
    return std::nullopt;
}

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
        press(key.keysym.scancode, *known, keys);
    else
        pending_ = key;
    return WindowRequest::none;
}

void KeyReader::keyUp(const SDL_KeyboardEvent& key, std::vector<KeyEvent>& keys) {
    settlePendingWithoutText(keys);
    auto held = held_.find(key.keysym.scancode);
    if (held == held_.end()) return;
    KeyEvent release = held->second;
    release.pressed = false;
    keys.push_back(release);
    held_.erase(held);
}

void KeyReader::textInput(const char* text, std::vector<KeyEvent>& keys) {
    for (char32_t character : decodeUtf8(text)) {
        std::optional<std::uint8_t> byte = cp437ByteOf(character);
        if (pending_) {
            // A character the screen cannot show is no key the game could use.
            if (byte) press(pending_->keysym.scancode, characterKey(*byte), keys);
            pending_.reset();
        } else if (byte) {
            // Text with no key of its own, as an input method composes it: a tap.
            keys.push_back(characterKey(*byte));
            keys.push_back(characterKey(*byte, false));
        }
    }
}

void KeyReader::settlePendingWithoutText(std::vector<KeyEvent>& keys) {
    if (!pending_) return;
    const SDL_Keysym& keysym = pending_->keysym;
    // Ctrl with a letter types a control character, as on a PC keyboard.
    if ((keysym.mod & KMOD_CTRL) && keysym.sym >= SDLK_a && keysym.sym <= SDLK_z)
        press(keysym.scancode, characterKey(static_cast<std::uint8_t>(keysym.sym - SDLK_a + 1)), keys);
    pending_.reset();
}

void KeyReader::press(SDL_Scancode scancode, const KeyEvent& key, std::vector<KeyEvent>& keys) {
    keys.push_back(key);
    held_[scancode] = key;
}

}  // namespace screen::window
