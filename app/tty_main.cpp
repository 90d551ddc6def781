// tundra-lantern-tale-tty: the game in the terminal it was started from.
#include <cstdio>
#include <string>

#include "app/play.h"
#include "screen/terminal/terminal_front_end.h"

int main() {
    std::string whyNot;
    auto frontEnd = screen::openTerminalFrontEnd(whyNot);
    if (!frontEnd) {
        std::fprintf(stderr, "tundra-lantern-tale-tty: %s\n", whyNot.c_str());
        return 1;
    }
    return app::play(*frontEnd);
}
