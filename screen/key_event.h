// One key press or release as a front end reports it to the text screen.
#pragma once

#include <cstdint>

namespace screen {

enum class KeyKind : std::uint8_t {
    character,  // has a character: letters, digits, space, Enter, Backspace, Escape, ...
    special,    // no character: cursor keys, function keys, Delete, ...
    modifier,   // Shift, Ctrl, Alt or a lock key on its own
};

struct KeyEvent {
    bool pressed = true;
    KeyKind kind = KeyKind::character;
    std::uint8_t character = 0;  // the byte as typed, for character keys
    std::uint8_t scanCode = 0;   // the PC scan code, for special and modifier keys

    // The entry for the key-code queue, positive for a press and negated for a release.
    // Character keys use their character; the others sit above the byte range.
    int keyCode() const {
        int code = kind == KeyKind::character ? character : nonCharacterBase + scanCode;
        return pressed ? code : -code;
    }

    static constexpr int nonCharacterBase = 0x100;
};

// The characters of the keys that type a control code rather than something to show.
inline constexpr std::uint8_t backspaceKey = 8, tabKey = 9, enterKey = 13, escapeKey = 27;

// PC (set 1) scan codes of the keys the front ends report without a character.
namespace scan {
inline constexpr std::uint8_t f1 = 0x3B, f2 = 0x3C, f3 = 0x3D, f4 = 0x3E, f5 = 0x3F, f6 = 0x40,
                              f7 = 0x41, f8 = 0x42, f9 = 0x43, f10 = 0x44, f11 = 0x85, f12 = 0x86;
inline constexpr std::uint8_t home = 0x47, up = 0x48, pageUp = 0x49, left = 0x4B, right = 0x4D,
                              end = 0x4F, down = 0x50, pageDown = 0x51, insert = 0x52,
                              del = 0x53;
// The keypad's middle key, which has no name of its own when Num Lock is off.
inline constexpr std::uint8_t keypadCentre = 0x4C;
inline constexpr std::uint8_t leftShift = 0x2A, rightShift = 0x36, ctrl = 0x1D, alt = 0x38,
                              capsLock = 0x3A, numLock = 0x45, scrollLock = 0x46;
}  // namespace scan

inline KeyEvent characterKey(std::uint8_t character, bool pressed = true) {
    return {pressed, KeyKind::character, character, 0};
}
inline KeyEvent specialKey(std::uint8_t scanCode, bool pressed = true) {
    return {pressed, KeyKind::special, 0, scanCode};
}
inline KeyEvent modifierKey(std::uint8_t scanCode, bool pressed = true) {
    return {pressed, KeyKind::modifier, 0, scanCode};
}

}  // namespace screen
