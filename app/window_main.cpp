// tundra-lantern-tale: the game in its own window, or in the terminal when there is no display,
// or in plain lines when asked or when that terminal cannot show the screen.
#include <csignal>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/play.h"
#include "screen/plain/plain_front_end.h"
#include "screen/sdl/window_front_end.h"
#include "screen/terminal/signal_takeover.h"
#include "screen/terminal/signal_watch.h"
#include "screen/terminal/terminal_front_end.h"

namespace {

// The window system turns SIGINT and SIGTERM into a request to close the window, which ends the
// game like the window's close button. Noted on the way through, the signal then ends the
// program once the window is gone, so that the shell sees 130 or 143 as from the terminal.
volatile std::sig_atomic_t closedBySignal = 0;
constexpr int windowCloseSignals[] = {SIGINT, SIGTERM};
// Read by the handler; set while the window's close signals are taken over.
const screen::SignalTakeover* closeSignalsTaken = nullptr;

void noteAndPassOn(int signal, siginfo_t* info, void* context) {
    if (!closedBySignal) closedBySignal = signal;
    const struct sigaction* before = closeSignalsTaken ? closeSignalsTaken->before(signal) : nullptr;
    if (before && (before->sa_flags & SA_SIGINFO))
        before->sa_sigaction(signal, info, context);
    else if (before && before->sa_handler != SIG_DFL)
        before->sa_handler(signal);
    else
        screen::endBySignal(signal);  // nothing turns it into a close request: it ends us now
}

struct sigaction notingAndPassingOn() {
    struct sigaction noting {};
    noting.sa_sigaction = noteAndPassOn;
    noting.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&noting.sa_mask);
    return noting;
}

int playInWindow(std::unique_ptr<screen::FrontEnd> window) {
    int status;
    {
        screen::SignalTakeover taken(windowCloseSignals, notingAndPassingOn());
        closeSignalsTaken = &taken;
        status = app::play(*window);
        closeSignalsTaken = nullptr;
    }
    window.reset();
    if (closedBySignal) screen::endBySignal(closedBySignal);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::span<char* const> arguments(argv + 1, argv + argc);
    if (auto answer = app::answerCommandLine("tundra-lantern-tale", arguments)) return app::giveAnswer(*answer);

    const bool plainAsked = app::plainTextAsked(arguments);
    std::string whyNoWindow;
    std::unique_ptr<screen::FrontEnd> frontEnd;
    if (!plainAsked) frontEnd = screen::openWindowFrontEnd(whyNoWindow);
    if (frontEnd) return playInWindow(std::move(frontEnd));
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
