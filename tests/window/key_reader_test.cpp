// The key reader: SDL's key and text events in, the text screen's presses and releases out.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "screen/cp437.h"
#include "screen/sdl/key_reader.h"

namespace {

using screen::KeyEvent;
using screen::KeyKind;
using screen::characterKey;
using screen::modifierKey;
using screen::specialKey;
using screen::window::KeyReader;
using screen::window::WindowRequest;
namespace scan = screen::scan;

// One step of a case: an SDL event, or the end of a batch of waiting events.
struct Step {
    // Empty marks the end of a batch, which the test loop turns into a call of endOfBatch.
    std::optional<SDL_Event> event;
};

// Builds a key event as SDL would deliver it. The event starts zeroed, so fields not set here are
// 0. The modifier state is whatever the case passes in: an earlier Shift or Alt press in the steps
// does not set it, so each later key must name the modifiers held at that moment.
Step key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod, bool repeat) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym = SDL_Keysym{scancode, sym, mod, 0};
    return {event};
}
// A first press. Any text it types is a separate step after it, as SDL sends text in an event of
// its own.
Step down(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    return key(SDL_KEYDOWN, sym, scancode, mod, false);
}
// SDL reports auto-repeat as another SDL_KEYDOWN, told apart from the first press by the repeat
// flag alone.
Step repeat(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    return key(SDL_KEYDOWN, sym, scancode, mod, true);
}
// A release has no text event, so the reader must remember what the press became.
Step up(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    return key(SDL_KEYUP, sym, scancode, mod, false);
}
// The text is UTF-8, so one character may take several bytes: "\xC3\xA9" is é. Copying stops one
// byte short of SDL's fixed array, and since the event was zeroed, the last byte stays 0 and ends
// the string even when longer text is cut.
Step text(const char* typed) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, typed, sizeof event.text.text - 1);
    return {event};
}
// Stands for the moment when no more events are waiting, after which a press can expect no text.
const Step endOfBatch{};

// The kind's number picks its name, so the names must stand in the order of KeyKind's values. Just
// the value that matters for the kind is shown: a press of 'a' reads "press character 97", while
// special keys and modifiers show their scan code.
std::string describe(const KeyEvent& key) {
    const char* kinds[] = {"character", "special", "modifier"};
    return std::string(key.pressed ? "press " : "release ") + kinds[static_cast<int>(key.kind)] + " " +
           std::to_string(key.kind == KeyKind::character ? key.character : key.scanCode);
}

// Comparing these words instead of the events makes a failure readable. It also means a field the
// description leaves out is not checked.
std::vector<std::string> describe(const std::vector<KeyEvent>& keys) {
    std::vector<std::string> descriptions;
    for (const KeyEvent& key : keys) descriptions.push_back(describe(key));
    return descriptions;
}

// The steps are fed in order to one reader, and the expected events are everything it gives over
// the whole case, not step by step.
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<KeyEvent> expected;
    // Cases that leave this out claim that no toggle is requested.
    int fullScreenToggles = 0;
};

// Modifier states to pass with key events. They are bit flags, so they can be combined, as
// KMOD_NUM | shift is for the keypad.
const Uint16 shift = KMOD_LSHIFT, ctrl = KMOD_LCTRL, alt = KMOD_LALT;

// What a press means may depend on the text that follows it. Text, the next key or the end of the
// batch settles it: Ctrl+X with no text becomes 24, x being the 24th letter, as soon as Y goes
// down, and so comes before 'y' in the output. A release repeats what its press became, even if
// Shift or Alt has changed since. Where the press gave the game nothing, as with €, F11 or
// Alt+Enter, its release gives nothing either. When adding a case, put text directly after its
// key, or it may count as a tap of its own.
const std::vector<Case> cases = {
    {"a letter carries the text it typed, on its press and its release",
     {down(SDLK_a, SDL_SCANCODE_A), text("a"), up(SDLK_a, SDL_SCANCODE_A)},
     {characterKey('a'), characterKey('a', false)}},
    {"Shift changes the letter, and Shift itself is a modifier",
     {down(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), down(SDLK_a, SDL_SCANCODE_A, shift), text("A"),
      up(SDLK_a, SDL_SCANCODE_A, shift), up(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT)},
     {modifierKey(scan::leftShift), characterKey('A'), characterKey('A', false), modifierKey(scan::leftShift, false)}},
    {"a release keeps its press's character after Shift is let go first",
     {down(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), down(SDLK_a, SDL_SCANCODE_A, shift), text("A"),
      up(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), up(SDLK_a, SDL_SCANCODE_A)},
     {modifierKey(scan::leftShift), characterKey('A'), modifierKey(scan::leftShift, false), characterKey('A', false)}},
    {"the keyboard layout decides the character",
     {down(SDLK_z, SDL_SCANCODE_Y), text("z"), up(SDLK_z, SDL_SCANCODE_Y)},
     {characterKey('z'), characterKey('z', false)}},
    {"a typed character outside ASCII becomes its code page 437 byte",
     {down(SDLK_e, SDL_SCANCODE_2), text("\xC3\xA9"), up(SDLK_e, SDL_SCANCODE_2)},
     {characterKey(0x82), characterKey(0x82, false)}},
    {"auto-repeat presses count as presses",
     {down(SDLK_b, SDL_SCANCODE_B), text("b"), repeat(SDLK_b, SDL_SCANCODE_B), text("b"), up(SDLK_b, SDL_SCANCODE_B)},
     {characterKey('b'), characterKey('b'), characterKey('b', false)}},
    {"Enter, Backspace, Tab and Escape have characters without text",
     {down(SDLK_RETURN, SDL_SCANCODE_RETURN), up(SDLK_RETURN, SDL_SCANCODE_RETURN),
      down(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), down(SDLK_TAB, SDL_SCANCODE_TAB),
      down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), down(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER)},
     {characterKey(13), characterKey(13, false), characterKey(8), characterKey(9), characterKey(27), characterKey(13)}},
    {"Ctrl with a letter types a control character",
     {down(SDLK_LCTRL, SDL_SCANCODE_LCTRL), down(SDLK_c, SDL_SCANCODE_C, ctrl), endOfBatch,
      up(SDLK_c, SDL_SCANCODE_C, ctrl)},
     {modifierKey(scan::ctrl), characterKey(3), characterKey(3, false)}},
    {"a key still waiting for text is settled by the next key",
     {down(SDLK_x, SDL_SCANCODE_X, ctrl), down(SDLK_y, SDL_SCANCODE_Y), text("y")},
     {characterKey(24), characterKey('y')}},
    {"cursor and function keys are reported by scan code",
     {down(SDLK_F1, SDL_SCANCODE_F1), up(SDLK_F1, SDL_SCANCODE_F1), down(SDLK_UP, SDL_SCANCODE_UP),
      down(SDLK_DELETE, SDL_SCANCODE_DELETE)},
     {specialKey(scan::f1), specialKey(scan::f1, false), specialKey(scan::up), specialKey(scan::del)}},
    {"a keypad key with Num Lock off moves the cursor: one press, one release",
     {down(SDLK_KP_4, SDL_SCANCODE_KP_4), endOfBatch, up(SDLK_KP_4, SDL_SCANCODE_KP_4),
      down(SDLK_KP_5, SDL_SCANCODE_KP_5), endOfBatch, down(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD)},
     {specialKey(scan::left), specialKey(scan::left, false), specialKey(0x4C), specialKey(scan::del)}},
    {"a keypad key with Num Lock on types its digit and nothing else",
     {down(SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, KMOD_NUM), up(SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, KMOD_NUM),
      down(SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM), text("4"), up(SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM),
      down(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM), text(","), endOfBatch},
     {modifierKey(scan::numLock), modifierKey(scan::numLock, false), characterKey('4'), characterKey('4', false),
      characterKey(',')}},
    {"Shift with Num Lock on turns the keypad back into cursor keys",
     {down(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM | shift), endOfBatch},
     {specialKey(scan::up)}},
    {"keys with no text and no entry of their own give their PC scan code",
     {down(SDLK_LGUI, SDL_SCANCODE_LGUI), endOfBatch, up(SDLK_LGUI, SDL_SCANCODE_LGUI),
      down(SDLK_APPLICATION, SDL_SCANCODE_APPLICATION), down(SDLK_PAUSE, SDL_SCANCODE_PAUSE),
      down(SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN), down(SDLK_F13, SDL_SCANCODE_F13),
      down(SDLK_F24, SDL_SCANCODE_F24), down(SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY)},
     {specialKey(0x5B), specialKey(0x5B, false), specialKey(0x5D), specialKey(0x45), specialKey(0x37),
      specialKey(0x64), specialKey(0x76), specialKey(0x22)}},
    {"Ctrl with a digit gives the digit when it typed one, else the digit key's scan code",
     {down(SDLK_1, SDL_SCANCODE_1, ctrl), text("1"), down(SDLK_2, SDL_SCANCODE_2, ctrl), endOfBatch,
      up(SDLK_2, SDL_SCANCODE_2, ctrl)},
     {characterKey('1'), specialKey(0x03), specialKey(0x03, false)}},
    {"Alt with a letter that typed nothing gives the letter key's scan code",
     {down(SDLK_x, SDL_SCANCODE_X, alt), endOfBatch},
     {specialKey(0x2D)}},
    {"Ctrl, Alt and the locks are modifiers",
     {down(SDLK_RCTRL, SDL_SCANCODE_RCTRL), down(SDLK_RALT, SDL_SCANCODE_RALT),
      down(SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK), down(SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR)},
     {modifierKey(scan::ctrl), modifierKey(scan::alt), modifierKey(scan::capsLock), modifierKey(scan::numLock)}},
    {"Alt+Enter toggles full screen, and neither its press nor its release reaches the game",
     {down(SDLK_LALT, SDL_SCANCODE_LALT), down(SDLK_RETURN, SDL_SCANCODE_RETURN, alt),
      up(SDLK_RETURN, SDL_SCANCODE_RETURN, alt), up(SDLK_LALT, SDL_SCANCODE_LALT)},
     {modifierKey(scan::alt), modifierKey(scan::alt, false)},
     1},
    {"Enter let go after Alt is still part of the shortcut",
     {down(SDLK_LALT, SDL_SCANCODE_LALT), down(SDLK_RETURN, SDL_SCANCODE_RETURN, alt),
      up(SDLK_LALT, SDL_SCANCODE_LALT), up(SDLK_RETURN, SDL_SCANCODE_RETURN)},
     {modifierKey(scan::alt), modifierKey(scan::alt, false)},
     1},
    {"F11 toggles full screen once however long it is held",
     {down(SDLK_F11, SDL_SCANCODE_F11), repeat(SDLK_F11, SDL_SCANCODE_F11), up(SDLK_F11, SDL_SCANCODE_F11)},
     {},
     1},
    {"text with no key of its own, as an input method sends it, is a tap",
     {text("ab")},
     {characterKey('a'), characterKey('a', false), characterKey('b'), characterKey('b', false)}},
    {"a key typing what code page 437 cannot show is no key at all",
     {down(SDLK_e, SDL_SCANCODE_E), text("\xE2\x82\xAC"), up(SDLK_e, SDL_SCANCODE_E)},
     {}},
    {"a key with neither text nor a place on a PC keyboard is no key at all",
     {down(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN), endOfBatch, up(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN),
      down(SDLK_BRIGHTNESSUP, SDL_SCANCODE_BRIGHTNESSUP), endOfBatch},
     {}},
    {"a release whose press went to another window is dropped",
     {up(SDLK_a, SDL_SCANCODE_A)},
     {}},
};

TEST(KeyReader, TurnsSdlEventsIntoPressesAndReleases) {
    for (const Case& c : cases) {
        // A new reader for each case, so that a key left down in one cannot affect the next.
        KeyReader reader;
        std::vector<KeyEvent> keys;
        // Toggles are counted apart from the keys, because a shortcut is returned as a request and
        // adds nothing to the list.
        int toggles = 0;
        for (const Step& step : c.steps) {
            // The event must be tested for before it is dereferenced, since an end of batch has
            // none.
            if (!step.event)
                reader.endOfBatch(keys);
            else if (reader.read(*step.event, keys) == WindowRequest::toggleFullScreen)
                ++toggles;
        }
        // Settles a press still waiting when the steps run out, such as the keypad period that
        // ends the Num Lock off case. Without it that case would lack its last key.
        reader.endOfBatch(keys);
        // The case's name goes into the message, and the loop carries on after a failure, so one
        // run shows every case that is wrong.
        EXPECT_EQ(describe(keys), describe(c.expected)) << c.name;
        EXPECT_EQ(toggles, c.fullScreenToggles) << c.name;
    }
}

TEST(KeyReader, FindsTheCodePage437ByteOfACharacter) {
    struct ByteCase {
        char32_t character;
        std::optional<std::uint8_t> byte;
    };
    // ASCII characters keep their own value, while others move: U+263A is byte 0x01 and the
    // no-break space is 0xFF, not 0xA0. The euro sign has no byte, and that must come back as
    // nullopt rather than as some substitute.
    const ByteCase byteCases[] = {
        {U'a', 'a'}, {U' ', ' '}, {U'~', '~'}, {U'\u263A', 0x01}, {U'\u00E9', 0x82},
        {U'\u00AA', 0xA6}, {U'\u2591', 0xB0}, {U'\u00A0', 0xFF}, {U'\u20AC', std::nullopt},
    };
    // The character is printed as a number, so a failure on € shows 8364.
    for (const ByteCase& c : byteCases)
        EXPECT_EQ(screen::cp437ByteOf(c.character), c.byte) << static_cast<std::uint32_t>(c.character);
}

}  // namespace
