// Fuzzes the plain front end's line typist: input in pieces of any size, waits of either kind
// in any order, the end of input at any moment. Keys always come pressed and released in pairs,
// a wait types a bounded number of them, Enter only as the last and exactly when the wait's
// line ended, no carriage return, and the bytes held stay within their bound.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "screen/plain/line_typist.h"

namespace {

using fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using screen::plain::LineTypist;
    fuzzing::FuzzInput input(data, size);
    LineTypist typist;
    while (!input.done()) {
        std::uint8_t choice = input.byte();
        if (choice % 4 == 0) {
            std::string piece = input.text(200);
            if (choice & 0x10) piece += '\n';
            typist.take(piece.substr(0, typist.room()));
            continue;
        }
        if (choice % 4 == 1) typist.endOfInput();
        screen::InputWait wait = choice & 0x20 ? screen::InputWait::key : screen::InputWait::line;
        std::vector<screen::KeyEvent> keys;
        bool lineEnded = typist.typeFor(wait, keys);
        require(keys.size() % 2 == 0);
        require(keys.size() <= 2 * (LineTypist::charactersAtOnce + 1));
        for (std::size_t i = 0; i < keys.size(); i += 2) {
            require(keys[i].pressed && !keys[i + 1].pressed && keys[i].character == keys[i + 1].character);
            require(keys[i].character != screen::enterKey || i + 2 == keys.size());
            require(keys[i].character != '\n');
        }
        require(lineEnded == (!keys.empty() && keys[keys.size() - 2].character == screen::enterKey));
        require(typist.room() <= LineTypist::bytesHeld);
    }
    return 0;
}
