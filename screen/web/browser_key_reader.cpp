// The browser key reader: key names to PC scan codes, typed characters to code page 437.
#include "screen/web/browser_key_reader.h"

#include <array>
#include <optional>

#include "screen/cp437.h"

namespace screen::web {

namespace {

// The Windows (Meta) key has no name in scan::.
constexpr std::uint8_t metaScanCode = 0x5B;

struct NamedKey {
    std::string_view name;
    KeyKind kind;
    std::uint8_t value;  // the character for character keys, the scan code otherwise
};

constexpr std::array<NamedKey, 39> namedKeys = {{
    {"Enter", KeyKind::character, enterKey},
    {"Backspace", KeyKind::character, backspaceKey},
    {"Tab", KeyKind::character, tabKey},
    {"Escape", KeyKind::character, escapeKey},
    {"Shift", KeyKind::modifier, scan::leftShift},
    {"Control", KeyKind::modifier, scan::ctrl},
    {"Alt", KeyKind::modifier, scan::alt},
    {"AltGraph", KeyKind::modifier, scan::alt},
    {"Meta", KeyKind::modifier, metaScanCode},
    {"OS", KeyKind::modifier, metaScanCode},
    {"CapsLock", KeyKind::modifier, scan::capsLock},
    {"NumLock", KeyKind::modifier, scan::numLock},
    {"ScrollLock", KeyKind::modifier, scan::scrollLock},
    {"F1", KeyKind::special, scan::f1},
    {"F2", KeyKind::special, scan::f2},
    {"F3", KeyKind::special, scan::f3},
    {"F4", KeyKind::special, scan::f4},
    {"F5", KeyKind::special, scan::f5},
    {"F6", KeyKind::special, scan::f6},
    {"F7", KeyKind::special, scan::f7},
    {"F8", KeyKind::special, scan::f8},
    {"F9", KeyKind::special, scan::f9},
    {"F10", KeyKind::special, scan::f10},
    {"F11", KeyKind::special, scan::f11},
    {"F12", KeyKind::special, scan::f12},
    {"Home", KeyKind::special, scan::home},
    {"ArrowUp", KeyKind::special, scan::up},
    {"PageUp", KeyKind::special, scan::pageUp},
    {"ArrowLeft", KeyKind::special, scan::left},
    {"ArrowRight", KeyKind::special, scan::right},
    {"End", KeyKind::special, scan::end},
    {"ArrowDown", KeyKind::special, scan::down},
    {"PageDown", KeyKind::special, scan::pageDown},
    {"Insert", KeyKind::special, scan::insert},
    {"Delete", KeyKind::special, scan::del},
    {"Clear", KeyKind::special, scan::keypadCentre},
    // Older names some browsers still send.
    {"Esc", KeyKind::character, escapeKey},
    {"Del", KeyKind::special, scan::del},
    {"Apps", KeyKind::modifier, metaScanCode},
}};

std::optional<KeyEvent> namedKey(std::string_view name, std::string_view code) {
    for (const NamedKey& known : namedKeys) {
        if (known.name != name) continue;
        if (known.kind == KeyKind::character) return characterKey(known.value);
        // The two Shift keys have scan codes of their own.
        std::uint8_t scanCode = code == "ShiftRight" ? scan::rightShift : known.value;
        return KeyEvent{true, known.kind, 0, scanCode};
    }
    return std::nullopt;  // "Dead", "Unidentified", media keys: nothing for the game
}

std::optional<KeyEvent> pressOf(const BrowserKey& key) {
    if (key.character == 0) return namedKey(key.name, key.code);
    // Ctrl with a letter types a control character, as on a PC keyboard.
    char32_t lower = key.character | 0x20;
    if (key.ctrl && lower >= 'a' && lower <= 'z') return characterKey(static_cast<std::uint8_t>(lower - 'a' + 1));
    if (std::optional<std::uint8_t> byte = cp437ByteOf(key.character)) return characterKey(*byte);
    return std::nullopt;  // a character the screen cannot show is no key the game could use
}

}  // namespace

void BrowserKeyReader::read(const BrowserKey& key, std::vector<KeyEvent>& keys) {
    if (!key.down) {
        held_.release(key.code, keys);
        return;
    }
    std::optional<KeyEvent> press = pressOf(key);
    if (!press) return;
    // Text with no key of its own, as an on-screen keyboard types it, is a tap.
    if (key.code.empty())
        tap(*press, keys);
    else
        held_.press(std::string(key.code), *press, keys);
}

}  // namespace screen::web
