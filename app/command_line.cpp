// --plain, --help, --version, and a one-line refusal for anything else.
#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>

#include "game/game.h"

namespace app {

namespace {

// Sorts the arguments into two outcomes: nothing, so that the game starts, or a finished answer of
// texts and exit status. answerCommandLine only builds the answer and giveAnswer writes it.
// plainTextAsked skips arguments it does not know, so ask it only after answerCommandLine has
// returned nothing.
constexpr int misused = 2;

std::string usage(std::string_view program) {
    std::string name(program);
    return "Usage: " + name + " [--plain | --help | --version]\n"
           "\n"
           "Tundra Lantern Tale is a text adventure against the clock: a fur trapper lost in a\n"
           "tundra snowstorm walks 57 rooms by typing commands, with 120 minutes to find the way out.\n"
           "\n"
           "  tundra-lantern-tale      plays in its own window, or in the terminal when there is no display\n"
           "  tundra-lantern-tale-tty  always plays in the terminal, which must be at least 80 x 30\n"
           "\n"
           "With no arguments the game starts. The manual tells more: man 6 tundra-lantern-tale\n"
           "\n"
           "  --plain    play in plain lines of text, for a screen reader, a terminal that cannot\n"
           "             move the cursor, or a script piped in (chosen by itself where the\n"
           "             terminal cannot show the screen, or input or output is no terminal)\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n";
}

// An argument as it may be shown on one line: printable ASCII, anything else as '?'.
std::string printable(std::string_view text) {
    std::string shown;
    for (char c : text) shown += c >= 0x20 && c < 0x7F ? c : '?';
    return shown;
}

bool isPlain(std::string_view argument) { return argument == "--plain"; }

}  // namespace

bool plainTextAsked(std::span<char* const> arguments) {
    return std::any_of(arguments.begin(), arguments.end(), isPlain);
}

std::optional<CommandLineAnswer> answerCommandLine(std::string_view program, std::span<char* const> arguments) {
    // all_of is true for an empty range, which covers the start without arguments.
    if (std::all_of(arguments.begin(), arguments.end(), isPlain)) return std::nullopt;
    // Unknown arguments are looked for before anything is answered: '--help --bogus' is refused
    // and prints no help.
    for (std::string_view argument : arguments) {
        if (argument != "--help" && argument != "--version" && !isPlain(argument)) {
            std::string name(program);
            return CommandLineAnswer{misused, "",
                                     name + ": unknown argument '" + printable(argument) + "'; try '" + name +
                                         " --help'\n"};
        }
    }
    // Some argument is not --plain here, so the search cannot end at end(). The first such one
    // decides: '--version --help' shows the version.
    auto answering = std::find_if_not(arguments.begin(), arguments.end(), isPlain);
    if (std::string_view(*answering) == "--help") return CommandLineAnswer{0, usage(program), ""};
    return CommandLineAnswer{0, std::string(game::gameTitle) + " " + std::string(game::gameVersion) + "\n", ""};
}

int giveAnswer(const CommandLineAnswer& answer) {
    std::fputs(answer.standardOutput.c_str(), stdout);
    std::fputs(answer.standardError.c_str(), stderr);
    // The text may still sit in stdio's buffer; flushing here lets a failed write change the exit
    // status. A closed pipe (EPIPE) gives 1 without a message.
    if (std::fflush(stdout) == 0) return answer.exitStatus;
    if (errno != EPIPE)
        std::fprintf(stderr, "%s: cannot write the answer to its output: %s\n", program_invocation_short_name,
                     std::strerror(errno));
    return 1;
}

}  // namespace app
