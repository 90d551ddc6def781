// Screens that describe one thing the player carries or meets.
#pragma once

#include <span>
#include <string_view>

#include "screen/text_screen.h"

namespace objects {

inline constexpr int itemScreenWidth = 79;

struct ItemScreen {
    std::string_view title;
    std::span<const std::string_view> lines;
    bool filledToWidth;  // lines padded with trailing spaces to the bar's width
};

extern const ItemScreen lanternScreen;
extern const ItemScreen huntingKnifeScreen;
extern const ItemScreen driedHerbsScreen;
extern const ItemScreen altheaScreen;

// Shows the screen, drops keys typed ahead, and returns after the next key.
void showItemScreen(screen::TextScreen& screen, const ItemScreen& item);

}  // namespace objects
