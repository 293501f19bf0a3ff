#pragma once

#include <memory>

#include <SDL_surface.h>

#include "libraries/stage/graphics/Image.hpp"

// Between our images and SDL's. For the sources of this folder only.

namespace stage {

struct SurfaceRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceRelease>;

/// A surface over the image's own pixels, for SDL to read.
Surface surfaceOver(const Image& image);

/// Converts from any pixel format. Nothing when SDL fails.
std::optional<Image> imageOf(SDL_Surface& surface);

} // namespace stage
