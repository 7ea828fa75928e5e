#pragma once

// Private to the renderer's source files.

#include <SDL.h>

#include <memory>

#include "platform/render/Pixels.h"

namespace kw {

struct SdlDeleter {
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// The bytes in a row of `width` pixels.
constexpr int pitchOf(int width) {
    return width * static_cast<int>(sizeof(Rgba));
}

}  // namespace kw
