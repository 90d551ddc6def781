// tundra-lantern-tale: the game in its own window, or in the terminal when there is no display,
// or in plain lines when asked or when that terminal cannot show the screen.
#include <span>

#include "app/front_end_choice.h"
#include "screen/sdl/window_front_end.h"

int main(int argc, char* argv[]) {
    return app::run("tundra-lantern-tale", std::span<char* const>(argv + 1, argv + argc), screen::openWindowFrontEnd);
}
