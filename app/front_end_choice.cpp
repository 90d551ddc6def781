// The one order of front ends: window, terminal, plain lines.
#include "app/front_end_choice.h"

#include <cstdio>

#include "app/command_line.h"
#include "app/play.h"
#include "screen/plain/plain_front_end.h"
#include "screen/terminal/terminal_front_end.h"

namespace app {

namespace {

// Tries the front ends in turn and hands the first that opens to run, which plays on it. whyNot is
// filled only when null is returned. The command line is answered first, so --help opens no
// window.
std::unique_ptr<screen::FrontEnd> chooseFrontEnd(bool plainAsked, WindowOpener openWindow, std::string& whyNot) {
    std::string whyNoWindow;
    if (openWindow && !plainAsked)
        if (auto window = openWindow(whyNoWindow)) return window;
    // Plain lines are chosen before the terminal is opened; a terminal that passes this check but
    // then fails to open ends in an error instead.
    if (plainAsked || screen::whyNoScreenInTerminal()) return screen::openPlainFrontEnd();
    std::string whyNoTerminal;
    auto terminal = screen::openTerminalFrontEnd(whyNoTerminal);
    if (terminal) return terminal;
    // Without a window attempt whyNoWindow is empty, so only the terminal's reason is given.
    whyNot = openWindow && !plainAsked
                 ? "cannot open a window (" + whyNoWindow + ") nor use the terminal (" + whyNoTerminal + ")"
                 : whyNoTerminal;
    return nullptr;
}

}  // namespace

int run(std::string_view program, std::span<char* const> arguments, WindowOpener openWindow) {
    if (auto answer = answerCommandLine(program, arguments)) return giveAnswer(*answer);
    std::string whyNot;
    std::unique_ptr<screen::FrontEnd> frontEnd = chooseFrontEnd(plainTextAsked(arguments), openWindow, whyNot);
    if (!frontEnd) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), whyNot.c_str());
        return 1;
    }
    return play(*frontEnd);
}

}  // namespace app
