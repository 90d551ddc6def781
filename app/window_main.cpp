// tundra-lantern-tale: the game in its own window, or in the terminal when there is no display.
#include <cstdio>
#include <memory>
#include <string>

#include "app/play.h"
#include "screen/sdl/window_front_end.h"
#include "screen/terminal/terminal_front_end.h"

int main() {
    std::string whyNoWindow;
    std::unique_ptr<screen::FrontEnd> frontEnd = screen::openWindowFrontEnd(whyNoWindow);
    std::string whyNoTerminal;
    if (!frontEnd) frontEnd = screen::openTerminalFrontEnd(whyNoTerminal);
    if (!frontEnd) {
        std::fprintf(stderr, "tundra-lantern-tale: cannot open a window (%s) nor use the terminal (%s)\n",
                     whyNoWindow.c_str(), whyNoTerminal.c_str());
        return 1;
    }
    return app::play(*frontEnd);
}
