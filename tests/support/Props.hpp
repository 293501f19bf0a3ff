#pragma once

#include <string>
#include <string_view>

#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "tests/support/TempFolder.hpp"

// Pictures and scene files that a test makes up for itself.

namespace support {

inline constexpr auto Red = stage::Color::rgb(0xFF0000);
inline constexpr auto Green = stage::Color::rgb(0x00FF00);
inline constexpr auto Blue = stage::Color::rgb(0x0000FF);

/// Puts a frame of one colour into the cache, as a loaded sheet would. The size is in points.
inline stage::SpriteFrame* addFrame(std::string_view name, stage::Size size, stage::Color color) {
    const stage::Size pixels = size * stage::contentScale();
    auto* texture = stage::Texture::create(stage::Image{int(pixels.width), int(pixels.height), color});
    return stage::SpriteFrameCache::instance().add(name, stage::SpriteFrame::create(texture));
}

/// A folder of resources on the search paths.
class ResourceFolder : public TempFolder {
public:
    ResourceFolder() { stage::Files::instance().addSearchPath(path()); }

    void writeScene(const std::string& name, std::string_view text) const { write("scenes/" + name + ".scene", text); }
};

} // namespace support
