// --help, --version, and a one-line refusal for anything else.
#include "app/command_line.h"

#include <cstdio>

#include "game/game.h"

namespace app {

namespace {

constexpr int misused = 2;

std::string usage(std::string_view program) {
    std::string name(program);
    return "Usage: " + name + " [--help | --version]\n"
           "\n"
           "Tundra Lantern Tale is a text adventure against the clock: a fur trapper lost in a\n"
           "tundra snowstorm walks 57 rooms by typing commands, with 120 minutes to find the way out.\n"
           "\n"
           "  tundra-lantern-tale      plays in its own window, or in the terminal when there is no display\n"
           "  tundra-lantern-tale-tty  always plays in the terminal, which must be at least 80 x 30\n"
           "\n"
           "With no arguments the game starts. The manual tells more: man 6 tundra-lantern-tale\n"
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n";
}

// An argument as it may be shown on one line: printable ASCII, anything else as '?'.
std::string printable(std::string_view text) {
    std::string shown;
    for (char c : text) shown += c >= 0x20 && c < 0x7F ? c : '?';
    return shown;
}

}  // namespace

std::optional<CommandLineAnswer> answerCommandLine(std::string_view program, std::span<char* const> arguments) {
    if (arguments.empty()) return std::nullopt;
    for (std::string_view argument : arguments) {
        if (argument != "--help" && argument != "--version") {
            std::string name(program);
            return CommandLineAnswer{misused, "",
                                     name + ": unknown argument '" + printable(argument) + "'; try '" + name +
                                         " --help'\n"};
        }
    }
    if (std::string_view(arguments.front()) == "--help") return CommandLineAnswer{0, usage(program), ""};
    return CommandLineAnswer{0, std::string(game::gameTitle) + " " + std::string(game::gameVersion) + "\n", ""};
}

int giveAnswer(const CommandLineAnswer& answer) {
    std::fputs(answer.standardOutput.c_str(), stdout);
    std::fputs(answer.standardError.c_str(), stderr);
    return std::fflush(stdout) == 0 ? answer.exitStatus : 1;
}

}  // namespace app
