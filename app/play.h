// Runs the game on a front end and returns the program's exit status.
#pragma once

#include "screen/front_end.h"

namespace app {

int play(screen::FrontEnd& frontEnd);

}  // namespace app
