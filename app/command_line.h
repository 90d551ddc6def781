// What the executables answer on their command line. The game itself takes no arguments but
// --plain; asked, it says what it is and which version, and it refuses anything else.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct CommandLineAnswer {
    int exitStatus = 0;
    std::string standardOutput;
    std::string standardError;
};

// Nothing when the game is to start (no arguments, or only --plain); otherwise what to print and
// the status to end with: --help and --version answer with 0, anything else is named on one
// line with 2.
std::optional<CommandLineAnswer> answerCommandLine(std::string_view program, std::span<char* const> arguments);

// Whether the game is to be played in plain lines of text (--plain).
bool plainTextAsked(std::span<char* const> arguments);

// Prints the answer and returns its exit status.
int giveAnswer(const CommandLineAnswer& answer);

}  // namespace app
