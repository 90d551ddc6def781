// tundra-lantern-tale-tty (and tundra-lantern-tale, built without the window): the game in the
// terminal it was started from, or in plain lines where that terminal cannot show the screen.
#include <span>

#include "app/front_end_choice.h"

int main(int argc, char* argv[]) {
    return app::run(TLT_EXECUTABLE_NAME, std::span<char* const>(argv + 1, argv + argc), nullptr);
}
