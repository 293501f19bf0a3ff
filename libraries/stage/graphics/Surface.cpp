#include "libraries/stage/graphics/Surface.hpp"

namespace stage {

Surface surfaceOver(const Image& image) {
    auto* pixels = const_cast<Color*>(image.pixels().data());
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width(), image.height(), 32,
                                                      image.width() * sizeof(Color), SDL_PIXELFORMAT_RGBA32)};
}

std::optional<Image> imageOf(SDL_Surface& surface) {
    // Pixels of a colour key are not copied, and so stay clear.
    Image image{surface.w, surface.h};
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, nullptr, surfaceOver(image).get(), nullptr) != 0) {
        return std::nullopt;
    }
    return image;
}

} // namespace stage
