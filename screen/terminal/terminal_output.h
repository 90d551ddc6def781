// Writing to a terminal that may stop taking output, without letting it hold the game hostage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace screen {

// How long a write may wait for a terminal that has no room for more.
struct OutputPatience {
    int giveUpFd = -1;          // readable once the game is to end or to stop: then stop waiting...
    double graceSeconds = 0.0;  // ...after this much longer
};

struct Written {
    std::size_t bytes = 0;
    std::uint64_t calls = 0;  // write() calls made
};

// Writes the bytes to fd, which is best non-blocking. When the terminal has no room, sleeps
// until it has, the terminal is gone, or giveUpFd says to stop (plus the grace).
Written writeToTerminal(int fd, std::string_view bytes, OutputPatience patience);

}  // namespace screen
