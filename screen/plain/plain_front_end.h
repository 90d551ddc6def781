// The game as plain lines of text, in order, with no cursor movement: for a screen reader in a
// console, a terminal that cannot move the cursor, and scripts piped in. Each time the game
// waits for the player it prints what the screen added; each line read is what the player
// types at that wait.
#pragma once

#include <memory>

#include "screen/front_end.h"

namespace screen {

// Where the plain front end reads and writes, and how it tells time. The clock may run faster
// than real time, for tests: `speed` clock seconds pass in each real one.
struct PlainTextEnds {
    int input = 0;
    int output = 1;
    bool utf8 = true;          // glyphs as their Unicode characters; otherwise ASCII look-alikes
    bool inputEchoes = false;  // the input is a terminal, which shows the lines as they are typed
    double speed = 1.0;
    double timeOfDayAtStart = -1.0;  // the local time of day, unless set
    int errors = 2;                  // where a failure to write the output is said
};

// On standard input and output, with the real clock and the locale's character set.
std::unique_ptr<FrontEnd> openPlainFrontEnd();

std::unique_ptr<FrontEnd> openPlainFrontEnd(const PlainTextEnds& ends);

}  // namespace screen
