// The byte-to-key parser. Anything that does not make a known sequence counts as typed.
#include "screen/terminal/key_parser.h"

#include <optional>

#include "screen/cp437.h"

namespace screen {

namespace {

constexpr char escape = static_cast<char>(escapeKey);  // as it starts a sequence in the input
constexpr char repaintKey = '\x0c';  // Ctrl+L

// The key at the front of the input and the bytes it takes. A length of 0 means the bytes so
// far may be the start of something longer.
struct Piece {
    std::size_t length = 0;
    std::optional<KeyEvent> key;
    bool repaint = false;
};

constexpr Piece unfinished{};
constexpr Piece typedEscape{1, KeyEvent{true, KeyKind::character, escapeKey, 0}};

Piece special(std::uint8_t scanCode, std::size_t length) { return {length, specialKey(scanCode)}; }

// Keys spelt ESC [ number ~, as most terminals send the editing and function keys.
std::optional<std::uint8_t> numberedKey(int number) {
    switch (number) {
    case 1: case 7: return scan::home;
    case 2: return scan::insert;
    case 3: return scan::del;
    case 4: case 8: return scan::end;
    case 5: return scan::pageUp;
    case 6: return scan::pageDown;
    case 11: return scan::f1;
    case 12: return scan::f2;
    case 13: return scan::f3;
    case 14: return scan::f4;
    case 15: return scan::f5;
    case 17: return scan::f6;
    case 18: return scan::f7;
    case 19: return scan::f8;
    case 20: return scan::f9;
    case 21: return scan::f10;
    case 23: return scan::f11;
    case 24: return scan::f12;
    default: return std::nullopt;
    }
}

// Keys spelt ESC [ letter or ESC O letter.
std::optional<std::uint8_t> letteredKey(char letter) {
    switch (letter) {
    case 'A': return scan::up;
    case 'B': return scan::down;
    case 'C': return scan::right;
    case 'D': return scan::left;
    case 'H': return scan::home;
    case 'F': return scan::end;
    case 'P': return scan::f1;
    case 'Q': return scan::f2;
    case 'R': return scan::f3;
    case 'S': return scan::f4;
    default: return std::nullopt;
    }
}

bool inRange(char byte, int low, int high) {
    auto value = static_cast<unsigned char>(byte);
    return value >= low && value <= high;
}

int leadingNumber(std::string_view parameters) {
    if (parameters.empty() || !inRange(parameters[0], '0', '9')) return 1;
    int number = 0;
    for (char digit : parameters) {
        if (!inRange(digit, '0', '9') || number > 1000) break;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// The Linux console spells F1 to F5 as ESC [ [ A to E.
Piece linuxFunctionKey(std::string_view bytes) {
    if (bytes.size() < 4) return unfinished;
    static constexpr std::uint8_t keys[] = {scan::f1, scan::f2, scan::f3, scan::f4, scan::f5};
    if (!inRange(bytes[3], 'A', 'E')) return typedEscape;
    return special(keys[bytes[3] - 'A'], 4);
}

// ESC [ parameters intermediates final. Modifiers in the parameters are ignored; sequences
// that are not keys (reports, paste marks, mouse) are dropped whole.
Piece controlSequence(std::string_view bytes) {
    if (bytes.size() > 2 && bytes[2] == '[') return linuxFunctionKey(bytes);
    std::size_t end = 2;
    while (end < bytes.size() && inRange(bytes[end], 0x30, 0x3F)) ++end;
    std::string_view parameters = bytes.substr(2, end - 2);
    std::size_t finalAt = end;
    while (finalAt < bytes.size() && inRange(bytes[finalAt], 0x20, 0x2F)) ++finalAt;
    if (finalAt == bytes.size()) return unfinished;
    if (!inRange(bytes[finalAt], 0x40, 0x7E)) return typedEscape;

    Piece dropped{finalAt + 1, std::nullopt};
    bool privateMarker = !parameters.empty() && inRange(parameters[0], '<', '?');
    if (finalAt != end || privateMarker) return dropped;
    auto key = bytes[finalAt] == '~' ? numberedKey(leadingNumber(parameters)) : letteredKey(bytes[finalAt]);
    return key ? special(*key, dropped.length) : dropped;
}

Piece escapeSequence(std::string_view bytes) {
    if (bytes.size() < 2) return unfinished;
    if (bytes[1] == '[') return controlSequence(bytes);
    // Alt+Enter is an Alt combination like any other here, not Enter: the window keeps it for
    // full screen, and a half-typed command must not go off.
    if (bytes[1] == '\r' || bytes[1] == '\n') return {2, std::nullopt};
    if (bytes[1] != 'O') return typedEscape;
    if (bytes.size() < 3) return unfinished;
    auto key = letteredKey(bytes[2]);
    return key ? special(*key, 3) : typedEscape;
}

// A character typed outside ASCII arrives as UTF-8; it becomes its code page 437 byte, if that
// is one of the upper half (the lower half is typed as plain bytes).
Piece utf8Character(std::string_view bytes) {
    Utf8Character typed = firstUtf8Character(bytes);
    std::optional<std::uint8_t> byte = typed.character ? cp437ByteOf(*typed.character) : std::nullopt;
    if (byte && *byte >= 0x80) return {typed.length, characterKey(*byte)};
    return {typed.length, std::nullopt};
}

Piece singleByte(char byte) {
    switch (byte) {
    case '\0': return {1, std::nullopt};  // a zero would read as the start of a two-byte entry
    case repaintKey: return {1, std::nullopt, true};
    case '\r': case '\n': return {1, characterKey(enterKey)};
    case '\x7f': case '\b': return {1, characterKey(backspaceKey)};
    default: return {1, characterKey(static_cast<std::uint8_t>(byte))};
    }
}

Piece nextPiece(std::string_view bytes, bool utf8) {
    if (bytes[0] == escape) return escapeSequence(bytes);
    if (!inRange(bytes[0], 0x80, 0xFF)) return singleByte(bytes[0]);
    return utf8 ? utf8Character(bytes) : Piece{1, std::nullopt};
}

}  // namespace

ParsedKeys parseKeys(std::string_view bytes, KeyParseRules rules) {
    ParsedKeys parsed;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::string_view rest = bytes.substr(at);
        Piece piece = nextPiece(rest, rules.utf8);
        if (piece.length == 0) {
            if (!rules.timedOut) break;
            piece = rest[0] == escape ? typedEscape : Piece{1, std::nullopt};
        }
        if (piece.key) parsed.presses.push_back(*piece.key);
        parsed.repaintAsked = parsed.repaintAsked || piece.repaint;
        at += piece.length;
    }
    parsed.consumed = at;
    return parsed;
}

}  // namespace screen
