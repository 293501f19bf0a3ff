#pragma once

#include "libraries/stage/graphics/Cache.hpp"
#include "libraries/stage/graphics/Texture.hpp"

namespace stage {

/// Textures by their file name, or by any other key.
class TextureCache : public Cache<Texture> {
public:
    static TextureCache& instance();

    /// The texture of a resource or of an absolute path. Null, after one log line, when it is no readable picture.
    Texture* load(std::string_view file);
};

} // namespace stage
