// The prologue: the story so far, shown once before the countdown starts.
#pragma once

#include "screen/text_screen.h"

namespace game {

// Shows the story so far on the screen as it stands, and returns after the next key.
void showPrologue(screen::TextScreen& screen);

}  // namespace game
