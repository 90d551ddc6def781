// How the program ends: the text screen throws this, and the entry point returns its status.
// Unwinding lets front ends restore the terminal or close the window on the way out.
#pragma once

namespace screen {

struct ProgramEnd {
    int exitStatus = 0;
};

}  // namespace screen
