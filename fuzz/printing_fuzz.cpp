// Fuzzes the printing rules: any texts, cursor moves, saves and restores keep the cursor on
// the screen and every write inside it (the library's bounds checks are on in this build).
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "screen/headless/headless_front_end.h"
#include "screen/text_screen.h"

namespace {

using fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    screen::HeadlessFrontEnd frontEnd;
    screen::TextScreen screen(frontEnd);
    screen.openScreen();
    while (!input.done()) {
        switch (input.byte() % 8) {
            case 0: screen.printText(input.text(200)); break;
            case 1: screen.printLine(input.text(200)); break;
            case 2: screen.moveCursor(input.byte() - 100, input.byte() - 100); break;
            case 3: screen.saveScreen(); break;
            case 4: screen.restoreScreen(); break;
            case 5: screen.clearScreen(); break;
            case 6: screen.setColors(input.byte(), input.byte()); break;
            case 7: screen.printText(std::string(input.byte(), 'x')); break;
        }
        require(screen.cursorRow() >= 1 && screen.cursorRow() <= screen::screenRows);
        require(screen.cursorColumn() >= 1 && screen.cursorColumn() <= screen::screenColumns);
        const screen::Cell& corner = screen.grid().at(screen::screenRows, screen::screenColumns);
        require(corner.foreground < 16 && corner.background < 16);
    }
    return 0;
}
