// tundra-lantern-tale: the game in its own window, or in the terminal when there is no display,
// or in plain lines when asked or when that terminal cannot show the screen.
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/command_line.h"
#include "app/play.h"
#include "screen/plain/plain_front_end.h"
#include "screen/sdl/window_front_end.h"
#include "screen/terminal/signal_takeover.h"
#include "screen/terminal/signal_watch.h"
#include "screen/terminal/terminal_front_end.h"

namespace {

// SIGINT and SIGTERM end the program at once, with the status a shell expects (130, 143), from
// the moment the window system is asked for a window: a display that accepts the connection
// and never answers must not hold them up. The window holds nothing that needs saving.
constexpr int windowCloseSignals[] = {SIGINT, SIGTERM};

void endNow(int signal) { screen::endBySignal(signal); }

struct sigaction endingNow() {
    struct sigaction ending {};
    ending.sa_handler = endNow;
    sigemptyset(&ending.sa_mask);
    return ending;
}

// The window, or nothing (and why) with the close signals given back for the terminal to take.
std::unique_ptr<screen::FrontEnd> openWindow(std::optional<screen::SignalTakeover>& closeSignals, std::string& whyNot) {
    closeSignals.emplace(windowCloseSignals, endingNow());
    std::unique_ptr<screen::FrontEnd> window = screen::openWindowFrontEnd(whyNot);
    if (!window) closeSignals.reset();
    return window;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::span<char* const> arguments(argv + 1, argv + argc);
    if (auto answer = app::answerCommandLine("tundra-lantern-tale", arguments)) return app::giveAnswer(*answer);

    const bool plainAsked = app::plainTextAsked(arguments);
    std::string whyNoWindow;
    std::optional<screen::SignalTakeover> closeSignals;
    std::unique_ptr<screen::FrontEnd> frontEnd;
    if (!plainAsked) frontEnd = openWindow(closeSignals, whyNoWindow);
    if (frontEnd) return app::play(*frontEnd);
    std::string whyNoTerminal;
    if (plainAsked || screen::whyNoScreenInTerminal())
        frontEnd = screen::openPlainFrontEnd();
    else
        frontEnd = screen::openTerminalFrontEnd(whyNoTerminal);
    if (!frontEnd) {
        std::fprintf(stderr, "tundra-lantern-tale: cannot open a window (%s) nor use the terminal (%s)\n",
                     whyNoWindow.c_str(), whyNoTerminal.c_str());
        return 1;
    }
    return app::play(*frontEnd);
}
