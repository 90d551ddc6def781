// The browser key reader: what each keydown and keyup the page passes on means to the game.
#include "screen/web/browser_key_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

using screen::KeyEvent;
using screen::web::BrowserKey;
using screen::web::BrowserKeyReader;

// A press that carries a character and leaves the key name empty. The code says where the key sits
// and the character what the layout put there, so a case can let the two disagree.
BrowserKey typed(std::string_view code, char32_t character, bool ctrl = false) {
    return {true, code, "", character, ctrl};
}
// A press known by its name, with 0 standing for no character.
BrowserKey named(std::string_view code, std::string_view name) { return {true, code, name, 0, false}; }
// The key comes by value, so the press handed in stays as it was. Everything but the direction is
// kept, including the character, which a test may choose differently from the one its press had.
BrowserKey released(BrowserKey key) {
    key.down = false;
    return key;
}

// Gathers what one event adds, in a fresh list. The reader comes by reference, so the keys it
// remembers as held last from one call to the next.
std::vector<KeyEvent> read(BrowserKeyReader& reader, const BrowserKey& key) {
    std::vector<KeyEvent> keys;
    reader.read(key, keys);
    return keys;
}

struct PressCase {
    const char* what;
    BrowserKey key;
    std::vector<int> keyCodes;  // what enters the key-code queue, in order
};

// GoogleTest finds this by the argument's type and prints the case's words in place of its raw
// bytes.
void PrintTo(const PressCase& testCase, std::ostream* out) { *out << testCase.what; }

class BrowserKeyPress : public testing::TestWithParam<PressCase> {};

// Each case gets a reader with no key held. Comparing whole lists also catches an extra event or a
// wrong order.
TEST_P(BrowserKeyPress, EntersTheKeyCodeQueueAs) {
    BrowserKeyReader reader;
    std::vector<int> codes;
    for (const KeyEvent& key : read(reader, GetParam().key)) codes.push_back(key.keyCode());
    EXPECT_EQ(codes, GetParam().keyCodes);
}

constexpr int special = KeyEvent::nonCharacterBase;

// The character wins over the key's place: KeyQ with 'a' gives 'a'. Ctrl with 'c' gives 3, as c is
// the third letter. An empty list means the press yields nothing, and a negative code is a
// release, so text without a key is a press and its release at once.
INSTANTIATE_TEST_SUITE_P(
    Keys, BrowserKeyPress,
    testing::Values(
        PressCase{"a letter as the layout types it", typed("KeyA", 'a'), {'a'}},
        PressCase{"a capital letter", typed("KeyA", 'A'), {'A'}},
        PressCase{"a letter another layout puts on the key", typed("KeyQ", 'a'), {'a'}},
        PressCase{"the space", typed("Space", ' '), {' '}},
        PressCase{"a character code page 437 has", typed("KeyE", U'é'), {0x82}},
        PressCase{"a character it lacks", typed("KeyE", U'€'), {}},
        PressCase{"Ctrl and a letter", typed("KeyC", 'c', true), {3}},
        PressCase{"Enter", named("Enter", "Enter"), {13}},
        PressCase{"Backspace", named("Backspace", "Backspace"), {8}},
        PressCase{"Escape", named("Escape", "Escape"), {27}},
        PressCase{"a cursor key", named("ArrowUp", "ArrowUp"), {special + 0x48}},
        PressCase{"the keypad with Num Lock off", named("Numpad4", "ArrowLeft"), {special + 0x4B}},
        PressCase{"a function key", named("F1", "F1"), {special + 0x3B}},
        PressCase{"Delete", named("Delete", "Delete"), {special + 0x53}},
        PressCase{"the left Shift", named("ShiftLeft", "Shift"), {special + 0x2A}},
        PressCase{"the right Shift", named("ShiftRight", "Shift"), {special + 0x36}},
        PressCase{"Caps Lock", named("CapsLock", "CapsLock"), {special + 0x3A}},
        PressCase{"a dead key", named("BracketLeft", "Dead"), {}},
        PressCase{"text no key typed", typed("", 'x'), {'x', -'x'}}),
    [](const testing::TestParamInfo<PressCase>& testCase) {
        // Test names may hold just letters, digits and underscores and must differ within the
        // suite, so "Ctrl and a letter" becomes Ctrl_and_a_letter.
        std::string name;
        for (const char* c = testCase.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(BrowserKeyRelease, CarriesThePressItEndsEvenWhenShiftWentUpFirst) {
    BrowserKeyReader reader;
    read(reader, named("ShiftLeft", "Shift"));
    read(reader, typed("KeyA", 'A'));
    // Here at() throws on an empty list, which fails the test instead of reading past the end.
    ASSERT_EQ(read(reader, released(named("ShiftLeft", "Shift"))).at(0).keyCode(), -(special + 0x2A));
    // With Shift already up the browser reports 'a', yet the release must be -'A', matching the
    // press the game got.
    std::vector<KeyEvent> release = read(reader, released(typed("KeyA", 'a')));
    ASSERT_EQ(release.size(), 1u);
    EXPECT_EQ(release[0].keyCode(), -'A');
}

// Two ways to have no press to end: the key was not seen going down, or its character has no code
// page 437 byte and so its press was dropped.
TEST(BrowserKeyRelease, OfAKeyTheGameNeverGotIsNothing) {
    BrowserKeyReader reader;
    EXPECT_TRUE(read(reader, released(typed("KeyA", 'a'))).empty());
    read(reader, typed("KeyE", U'€'));
    EXPECT_TRUE(read(reader, released(typed("KeyE", U'€'))).empty());
}

TEST(BrowserKeyKind, ModifiersAloneAreKeyCodesOnly) {
    BrowserKeyReader reader;
    std::vector<KeyEvent> press = read(reader, named("ControlLeft", "Control"));
    ASSERT_EQ(press.size(), 1u);
    EXPECT_EQ(press[0].kind, screen::KeyKind::modifier);
}

}  // namespace
