// A stand-in terminal that plays back what the front end wrote, for the tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cell.h"

namespace screen::testing {

// It fails the test on anything the front end was not meant to send: a scroll, a stray
// control byte, an escape it does not know.
class ReplayTerminal {
public:
    ReplayTerminal(int rows, int columns, bool utf8);

    void play(std::string_view bytes);
    // The terminal changes size; like a real one it keeps what it can and the rest is garbage.
    void resize(int rows, int columns);

    // The 80 x 30 cells from the given top-left corner as a grid; cells the front end never
    // drew keep a filler that matches no frame.
    Grid screen(int firstRow = 1, int firstColumn = 1) const;
    // Every cell outside the 80 x 30 from that corner is a blank on the given background.
    bool blankAround(int firstRow, int firstColumn, std::uint8_t background) const;
    // Every row as UTF-8 text, trailing blanks removed.
    std::string text() const;
    const std::string& title() const { return title_; }
    int indexedColours() const { return indexedColours_; }
    int rgbColours() const { return rgbColours_; }

private:
    struct Shown {
        char32_t character = U'?';
        int foreground = -2;  // -1 is the terminal's default colour; -2 was never set
        int background = -2;
    };

    std::size_t playEscape(std::string_view bytes);
    std::size_t playControlSequence(std::string_view bytes);
    std::size_t playTitle(std::string_view bytes);
    std::size_t playCharacter(std::string_view bytes);
    void selectGraphicRendition(const std::vector<int>& parameters);
    int vgaFromRgb(const std::vector<int>& parameters, std::size_t at);
    Shown& at(int row, int column);

    int rows_;
    int columns_;
    bool utf8_;
    std::vector<Shown> cells_;
    int row_ = 1;
    int column_ = 1;
    bool wrapPending_ = false;
    int foreground_ = -1;
    int background_ = -1;
    std::string title_;
    int indexedColours_ = 0;
    int rgbColours_ = 0;
};

}  // namespace screen::testing
