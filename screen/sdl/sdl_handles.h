// SDL's objects, each given back to SDL by its owner.
#pragma once

#include <SDL.h>

#include <memory>

namespace screen::window {

template <auto destroy>
struct SdlDeleter {
    template <typename T>
    void operator()(T* object) const { destroy(object); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;

}  // namespace screen::window
