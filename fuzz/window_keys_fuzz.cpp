// Fuzzes the window's key reader with any run of SDL keyboard and text events: any key code,
// scan code and modifiers, repeats, releases with no press before them, presses with no
// release, any text bytes. Every key it reports must be one the text screen takes: a character
// key has a byte other than 0, any other key a scan code; the text screen's character queue
// then holds one byte or the byte 0 and a scan code, its key-code queue a press as the positive
// and a release as the negated code; and a release only ever follows a press of that key.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "screen/key_event.h"
#include "screen/sdl/key_reader.h"
#include "screen/text_screen.h"

namespace {

using screen::KeyEvent;
using screen::KeyKind;

using fuzzing::require;

// Hands the text screen the keys the reader reported, as the window does.
class KeyFeed final : public screen::FrontEnd {
public:
    std::vector<KeyEvent> keys;

    void present(const screen::Frame&) override {}
    double secondsSinceStart() override { return 0.0; }
    double timeOfDayAtStart() override { return 0.0; }
    void deliverEvents(double, screen::EventSink& sink) override {
        for (const KeyEvent& key : keys) sink.keyEvent(key);
        keys.clear();
    }
};

// Keys the reader treats in a way of their own, met often; any other key code as well.
constexpr SDL_Keycode namedKeys[] = {
    SDLK_a,        SDLK_x,        SDLK_z,         SDLK_1,           SDLK_2,         SDLK_SPACE,
    SDLK_RETURN,   SDLK_KP_ENTER, SDLK_BACKSPACE, SDLK_TAB,         SDLK_ESCAPE,    SDLK_LSHIFT,
    SDLK_RSHIFT,   SDLK_LCTRL,    SDLK_LALT,      SDLK_RALT,        SDLK_CAPSLOCK,  SDLK_NUMLOCKCLEAR,
    SDLK_F1,       SDLK_F11,      SDLK_F12,       SDLK_F13,         SDLK_UP,        SDLK_DELETE,
    SDLK_KP_4,     SDLK_KP_5,     SDLK_KP_0,      SDLK_KP_PERIOD,   SDLK_KP_DIVIDE, SDLK_LGUI,
    SDLK_APPLICATION, SDLK_PAUSE, SDLK_PRINTSCREEN, SDLK_AUDIOPLAY, SDLK_UNKNOWN,
};

SDL_Keycode keyCode(fuzzing::FuzzInput& input) {
    std::uint8_t choice = input.byte();
    if (choice < 224) return namedKeys[choice % std::size(namedKeys)];
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i) code = (code << 8) | input.byte();
    return static_cast<SDL_Keycode>(code);
}

SDL_Event keyboardEvent(fuzzing::FuzzInput& input, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = keyCode(input);
    // SDL's scan codes run below SDL_NUM_SCANCODES (512).
    unsigned scancode = input.byte() | (input.byte() & 1u) << 8;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    event.key.keysym.mod = static_cast<Uint16>(input.byte() << 8 | input.byte());
    event.key.repeat = static_cast<Uint8>(input.byte() & 1);
    return event;
}

SDL_Event textEvent(fuzzing::FuzzInput& input) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::string text = input.text(SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    std::memcpy(event.text.text, text.data(), text.size());  // the rest stays 0
    return event;
}

// The codes of the presses reported and not yet released.
std::multiset<int> pressedCodes;

void checkKey(const KeyEvent& key) {
    if (key.kind == KeyKind::character) {
        require(key.character != 0);
    } else {
        require(key.kind == KeyKind::special || key.kind == KeyKind::modifier);
        require(key.scanCode != 0);
    }
    int code = key.keyCode();
    if (key.pressed) {
        require(code > 0);
        pressedCodes.insert(code);
    } else {
        require(code < 0);
        auto press = pressedCodes.find(-code);
        require(press != pressedCodes.end());
        pressedCodes.erase(press);
    }
}

// Whatever the text screen took from the keys, in its two queues.
void checkQueues(screen::TextScreen& screen, const std::vector<KeyEvent>& keys) {
    for (const KeyEvent& key : keys) require(screen.pollKeyCode() == key.keyCode());
    require(screen.pollKeyCode() == 0);
    for (std::string entry = screen.pollKey(); !entry.empty(); entry = screen.pollKey()) {
        bool oneByte = entry.size() == 1 && entry[0] != '\0';
        bool scanCode = entry.size() == 2 && entry[0] == '\0' && entry[1] != '\0';
        require(oneByte || scanCode);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    screen::window::KeyReader reader;
    KeyFeed feed;
    screen::TextScreen screen(feed);
    pressedCodes.clear();
    while (!input.done()) {
        std::vector<KeyEvent> keys;
        switch (input.byte() % 5) {
            case 0: reader.read(keyboardEvent(input, true), keys); break;
            case 1: reader.read(keyboardEvent(input, false), keys); break;
            case 2: reader.read(textEvent(input), keys); break;
            case 3: reader.endOfBatch(keys); break;
            case 4: {
                SDL_Event other{};
                other.type = SDL_MOUSEMOTION;
                reader.read(other, keys);
                break;
            }
        }
        for (const KeyEvent& key : keys) checkKey(key);
        feed.keys = keys;
        checkQueues(screen, keys);
    }
    return 0;
}
