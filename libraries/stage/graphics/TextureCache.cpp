/*
 * Looks a file up before reading it; a failed read adds nothing, so the next request for that file
 * reads again.
 */
#include "libraries/stage/graphics/TextureCache.hpp"

namespace stage {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::load(std::string_view file) {
    if (Texture* known = find(file)) {
        return known;
    }
    auto image = Image::load(file);
    if (!image) {
        return nullptr;
    }
    return add(file, Texture::create(std::move(*image)));
}

} // namespace stage
