// Fuzzes the whole game through the headless front end with random key presses, releases and
// time steps. Every frame shows only the game's own bytes, every turn screen shows one of the
// 57 rooms, and the program ends only through a closing screen.
#include <array>
#include <cstdlib>
#include <set>
#include <string>

#include "fuzz/fuzz_input.h"
#include "game/game.h"
#include "layout/layout.h"
#include "screen/grid_text.h"
#include "screen/headless/headless_front_end.h"
#include "screen/program_end.h"
#include "world/room_catalogue.h"

namespace {

using fuzzing::require;

constexpr std::array<char, 64> characterKeys = {
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P',
    'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', ' ', '\r', '\b', '1', '?', '\x1B',
    'a', 'e', 'i', 'n', 'o', 's', 't', 'w', 'k', 'p', 'r', 'd', 'g', 'l', 'h', 'm',
    ' ', '\r', '\b', '\t', '.', '-', '\'', '\n', 'q', 'x', 'u', 'v', 'c', 'f', 'y', 'z',
};
constexpr std::array<std::uint8_t, 8> specialKeys = {
    screen::scan::up, screen::scan::down, screen::scan::left, screen::scan::right,
    screen::scan::f1, screen::scan::del,  screen::scan::home, screen::scan::pageDown,
};
constexpr std::array<std::uint8_t, 4> modifierKeys = {
    screen::scan::leftShift, screen::scan::ctrl, screen::scan::alt, screen::scan::capsLock,
};

bool ownByte(std::uint8_t byte) { return (byte >= 0x20 && byte < 0x7F) || byte == 0xA6 || byte == 0x93 || byte == 0x94; }

const std::set<std::string>& roomTitleRows() {
    static const std::set<std::string> rows = [] {
        std::set<std::string> all;
        for (int room = 1; room <= game::roomCount; ++room) {
            const world::RoomDescription& block = world::roomCatalogue[static_cast<std::size_t>(room)];
            std::string row = layout::titleBar(block.title, block.barWidth);
            row.resize(screen::screenColumns, ' ');
            all.insert(row);
        }
        return all;
    }();
    return rows;
}

void checkFrame(const screen::Frame& frame) {
    // Most frames at the prompt repeat the last one; check each picture once.
    static screen::Grid lastChecked;
    if (frame.cells == lastChecked) return;
    lastChecked = frame.cells;
    for (int row = 1; row <= screen::screenRows; ++row)
        for (int column = 1; column <= screen::screenColumns; ++column) require(ownByte(frame.cells.at(row, column).glyph));
    static const std::string helpLine = [] {
        std::string line = "If you are stuck just type HELP.";
        line.resize(screen::screenColumns, ' ');
        return line;
    }();
    if (screen::rowBytes(frame.cells, 16) == helpLine) require(roomTitleRows().count(screen::rowBytes(frame.cells, 18)) == 1);
}

// Two bytes an event: what happens, then how long after the previous event.
void schedule(fuzzing::FuzzInput& input, screen::HeadlessFrontEnd& frontEnd) {
    double at = 0.0;
    while (!input.done()) {
        std::uint8_t what = input.byte();
        std::uint8_t delay = input.byte();
        if (what < 0xC0) {
            frontEnd.tap(at, screen::characterKey(static_cast<std::uint8_t>(characterKeys[what % characterKeys.size()])));
        } else if (what < 0xE0) {
            frontEnd.tap(at, screen::specialKey(specialKeys[what % specialKeys.size()]));
        } else if (what < 0xF0) {
            frontEnd.key(at, screen::modifierKey(modifierKeys[what % modifierKeys.size()], (what & 4) != 0));
        } else {
            frontEnd.leap(at, (what - 0xEF) * 900.0);  // up to four hours at once
        }
        at += delay * 0.004;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    screen::HeadlessFrontEnd frontEnd;
    frontEnd.onPresent = checkFrame;
    schedule(input, frontEnd);
    screen::TextScreen screen(frontEnd);
    try {
        game::runGame(screen);
    } catch (const screen::ProgramEnd&) {
        require(screen::rowBytes(screen.grid(), screen::screenRows).rfind("Press any key to continue", 0) == 0);
    } catch (const screen::HeadlessStopped&) {
    }
    return 0;
}
