// The picture in the window: the game's cells are painted into a texture at the picture's own
// size, which is shown where the picture's placement rule puts it for the window's size.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "screen/picture/picture_placement.h"
#include "screen/sdl/sdl_handles.h"

namespace screen::window {

class ShownPicture {
public:
    // False, with why, when the renderer cannot hold the picture.
    bool create(SDL_Renderer* renderer, std::string& whyNot);

    // Takes in the pixels of `area`; `pixels` is the whole picture, row by row.
    void update(const picture::PixelRect& area, const std::uint32_t* pixels);

    // Draws the whole window anew, the picture placed for the window's size and black around it.
    void drawWhole(int windowWidth, int windowHeight);

    // Draws only `area` of the picture where the last whole drawing put it.
    void drawChanged(const picture::PixelRect& area);

private:
    void copyWhole();
    void enlarge(const picture::PixelRect& area);

    SDL_Renderer* renderer_ = nullptr;
    TextureHandle picture_;
    // Where the picture is shrunk smoothly, it is first drawn sharp at a whole multiple here.
    TextureHandle enlarged_;
    int enlargedScale_ = 0;
    picture::PicturePlacement placed_;
};

}  // namespace screen::window
