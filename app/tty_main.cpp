// tundra-lantern-tale-tty (and tundra-lantern-tale, built without the window): the game in the
// terminal it was started from, or in plain lines where that terminal cannot show the screen.
#include <cstdio>
#include <span>
#include <string>

#include "app/command_line.h"
#include "app/play.h"
#include "screen/plain/plain_front_end.h"
#include "screen/terminal/terminal_front_end.h"

int main(int argc, char* argv[]) {
    constexpr const char* program = TLT_EXECUTABLE_NAME;
    std::span<char* const> arguments(argv + 1, argv + argc);
    if (auto answer = app::answerCommandLine(program, arguments)) return app::giveAnswer(*answer);

    if (app::plainTextAsked(arguments) || screen::whyNoScreenInTerminal()) {
        auto plain = screen::openPlainFrontEnd();
        return app::play(*plain);
    }
    std::string whyNot;
    auto frontEnd = screen::openTerminalFrontEnd(whyNot);
    if (!frontEnd) {
        std::fprintf(stderr, "%s: %s\n", program, whyNot.c_str());
        return 1;
    }
    return app::play(*frontEnd);
}
