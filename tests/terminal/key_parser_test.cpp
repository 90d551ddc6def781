// What the terminal's bytes mean as keys: one table of cases, from letters to escape sequences.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "screen/terminal/key_parser.h"

namespace {

using namespace std::string_literals;
namespace scan = screen::scan;

constexpr std::size_t all = static_cast<std::size_t>(-1);

// Key codes as the key-code queue holds them: the character, or above the byte range.
constexpr int special(std::uint8_t scanCode) { return screen::KeyEvent::nonCharacterBase + scanCode; }
constexpr int escapeKey = 27, enter = 13, backspace = 8;

struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> keys;
    std::size_t consumed = all;  // bytes the parser may use; the rest wait for more
    screen::KeyParseRules rules = {};
    bool repaint = false;  // Ctrl+L was among the bytes
};

constexpr screen::KeyParseRules timedOut{true, true};
constexpr screen::KeyParseRules notUtf8{false, false};

const std::vector<Case> cases = {
    // Characters as typed.
    {"letters", "aZq", {'a', 'Z', 'q'}},
    {"space digits and punctuation", " 7?", {' ', '7', '?'}},
    {"carriage return is Enter", "\r", {enter}},
    {"line feed is Enter", "\n", {enter}},
    {"DEL is Backspace", "\x7f", {backspace}},
    {"BS is Backspace", "\b", {backspace}},
    {"tab", "\t", {'\t'}},
    {"NUL is dropped", "\0a"s, {'a'}},
    {"a paste is a run of presses", "go n\r", {'g', 'o', ' ', 'n', enter}},

    // Ctrl+L belongs to the terminal: it asks for a repaint and enters no queue.
    {"Ctrl+L asks for a repaint", "\x0c", {}, all, {}, true},
    {"Ctrl+L between letters is no key", "n\x0cs", {'n', 's'}, all, {}, true},
    {"other control letters are keys", "\x0b\x0e", {0x0b, 0x0e}},

    // Escape alone, and the wait that tells it from a sequence.
    {"lone Escape waits", "\x1b", {}, 0},
    {"lone Escape after the timeout", "\x1b", {escapeKey}, all, timedOut},
    {"two Escapes after the timeout", "\x1b\x1b", {escapeKey, escapeKey}, all, timedOut},
    {"Escape before another Escape waits for what follows", "\x1b\x1b", {escapeKey}, 1},
    {"Escape then a letter needs no wait", "\x1bx", {escapeKey, 'x'}},
    {"keys before an unfinished sequence", "ab\x1b[", {'a', 'b'}, 2},
    {"unfinished sequence waits", "\x1b[1;5", {}, 0},
    {"unfinished sequence after the timeout is typed", "\x1b[1", {escapeKey, '[', '1'}, all, timedOut},
    {"unfinished SS3 waits", "\x1bO", {}, 0},
    {"unfinished SS3 after the timeout is typed", "\x1bO", {escapeKey, 'O'}, all, timedOut},
    {"broken sequence is typed", "\x1b[1\r", {escapeKey, '[', '1', enter}},
    {"unknown SS3 is typed", "\x1bOx", {escapeKey, 'O', 'x'}},

    // Alt+Enter arrives as Escape then Enter: an Alt combination, not Enter.
    {"Alt+Enter as ESC CR is no key", "go\x1b\r", {'g', 'o'}},
    {"Alt+Enter as ESC LF is no key", "\x1b\n", {}},
    {"Alt+Enter then Enter", "\x1b\r\r", {enter}},

    // Cursor and editing keys.
    {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D",
     {special(scan::up), special(scan::down), special(scan::right), special(scan::left)}},
    {"arrows in application mode", "\x1bOA\x1bOD", {special(scan::up), special(scan::left)}},
    {"Home spellings", "\x1b[H\x1bOH\x1b[1~\x1b[7~",
     {special(scan::home), special(scan::home), special(scan::home), special(scan::home)}},
    {"End spellings", "\x1b[F\x1bOF\x1b[4~\x1b[8~",
     {special(scan::end), special(scan::end), special(scan::end), special(scan::end)}},
    {"Insert Delete PageUp PageDown", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
     {special(scan::insert), special(scan::del), special(scan::pageUp), special(scan::pageDown)}},
    {"modifiers are ignored", "\x1b[1;5C\x1b[3;2~", {special(scan::right), special(scan::del)}},
    {"a sequence then a letter", "\x1b[Ax", {special(scan::up), 'x'}},

    // Function keys in the spellings terminals use.
    {"F1 to F4 as SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS",
     {special(scan::f1), special(scan::f2), special(scan::f3), special(scan::f4)}},
    {"F1 to F4 with modifiers", "\x1b[1;2P\x1b[1;2S", {special(scan::f1), special(scan::f4)}},
    {"F1 to F5 numbered", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
     {special(scan::f1), special(scan::f2), special(scan::f3), special(scan::f4), special(scan::f5)}},
    {"F6 to F12 numbered", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
     {special(scan::f6), special(scan::f7), special(scan::f8), special(scan::f9), special(scan::f10),
      special(scan::f11), special(scan::f12)}},
    {"F1 and F5 on the Linux console", "\x1b[[A\x1b[[E", {special(scan::f1), special(scan::f5)}},
    {"Linux console sequence waits for its letter", "\x1b[[", {}, 0},

    // Sequences that are not keys vanish whole.
    {"paste marks", "\x1b[200~hi\x1b[201~", {'h', 'i'}},
    {"focus report", "\x1b[I", {}},
    {"mouse report", "\x1b[<0;12;5M", {}},
    {"unknown numbered key", "\x1b[99~", {}},
    {"sequence with an intermediate byte", "\x1b[1 q", {}},

    // Characters beyond ASCII become their code page 437 byte.
    {"e acute", "\xc3\xa9", {0x82}},
    {"o with diaeresis", "\xc3\xb6", {0x94}},
    {"box drawing", "\xe2\x94\x80", {0xC4}},
    {"character outside the code page", "\xe2\x82\xac" "a", {'a'}},
    {"unfinished UTF-8 waits", "a\xc3", {'a'}, 1},
    {"unfinished UTF-8 after the timeout is dropped", "\xc3", {}, all, timedOut},
    {"stray continuation byte", "\xa9" "a", {'a'}},
    {"broken UTF-8 keeps the byte that broke it", "\xc3" "a", {'a'}},
    {"high bytes outside a UTF-8 locale are dropped", "\xe9" "a", {'a'}, all, notUtf8},
};

TEST(KeyParser, TurnsBytesIntoKeyPresses) {
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        screen::ParsedKeys parsed = screen::parseKeys(test.bytes, test.rules);
        std::vector<int> codes;
        for (const screen::KeyEvent& key : parsed.presses) {
            EXPECT_TRUE(key.pressed);
            codes.push_back(key.keyCode());
        }
        EXPECT_EQ(codes, test.keys);
        EXPECT_EQ(parsed.consumed, test.consumed == all ? test.bytes.size() : test.consumed);
        EXPECT_EQ(parsed.repaintAsked, test.repaint);
    }
}

}  // namespace
