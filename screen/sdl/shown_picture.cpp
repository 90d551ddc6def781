// Sharp placements copy the picture straight into the window with square pixels. Smooth ones
// copy it, still with square pixels, into a texture a whole multiple of its size, and shrink
// that into the window with linear filtering: soft edges, but no uneven rows or columns of
// pixels. A renderer that cannot draw into a texture shows the picture stretched as it is.
#include "screen/sdl/shown_picture.h"

#include <cstddef>

namespace screen::window {

using picture::pictureHeight;
using picture::pictureWidth;

namespace {

SDL_Rect sdlRect(const picture::PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

SDL_Rect scaled(const picture::PixelRect& r, int scale) {
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

}  // namespace

bool ShownPicture::create(SDL_Renderer* renderer, std::string& whyNot) {
    renderer_ = renderer;
    picture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pictureWidth,
                                     pictureHeight));
    if (!picture_) {
        whyNot = SDL_GetError();
        return false;
    }
    SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
    return true;
}

void ShownPicture::update(const picture::PixelRect& area, const std::uint32_t* pixels) {
    SDL_Rect rect = sdlRect(area);
    const std::uint32_t* first = pixels + static_cast<std::ptrdiff_t>(area.y) * pictureWidth + area.x;
    SDL_UpdateTexture(picture_.get(), &rect, first, pictureWidth * static_cast<int>(sizeof(std::uint32_t)));
    if (enlarged_) enlarge(area);
}

void ShownPicture::drawWhole(int windowWidth, int windowHeight) {
    placed_ = picture::placePicture(windowWidth, windowHeight);
    if (placed_.sharp) {
        enlarged_.reset();
        enlargedScale_ = 0;
    } else if (placed_.drawnScale != enlargedScale_) {
        enlarged_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          pictureWidth * placed_.drawnScale, pictureHeight * placed_.drawnScale));
        enlargedScale_ = placed_.drawnScale;
        if (enlarged_) {
            SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
            enlarge({0, 0, pictureWidth, pictureHeight});
        }
    }
    SDL_RenderClear(renderer_);
    copyWhole();
}

void ShownPicture::drawChanged(const picture::PixelRect& area) {
    if (!placed_.sharp) {
        // Shrinking mixes neighbouring pixels, so the shrunk picture is drawn whole.
        copyWhole();
        return;
    }
    SDL_Rect from = sdlRect(area), to = scaled(area, placed_.drawnScale);
    to.x += placed_.shown.x;
    to.y += placed_.shown.y;
    SDL_RenderCopy(renderer_, picture_.get(), &from, &to);
}

// The whole picture to its place in the window: shrunk from its enlarged copy, or as it is.
void ShownPicture::copyWhole() {
    SDL_Rect shown = sdlRect(placed_.shown);
    SDL_RenderCopy(renderer_, enlarged_ ? enlarged_.get() : picture_.get(), nullptr, &shown);
}

// Copies `area` of the picture, enlarged with square pixels, into the texture that is shrunk.
void ShownPicture::enlarge(const picture::PixelRect& area) {
    SDL_Rect from = sdlRect(area), to = scaled(area, enlargedScale_);
    if (SDL_SetRenderTarget(renderer_, enlarged_.get()) != 0) {
        enlarged_.reset();
        return;
    }
    SDL_RenderCopy(renderer_, picture_.get(), &from, &to);
    SDL_SetRenderTarget(renderer_, nullptr);
}

}  // namespace screen::window
