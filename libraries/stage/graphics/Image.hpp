#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libraries/stage/base/Color.hpp"

namespace stage {

/// A picture in memory: rows of pixels from the top down. A plain value, which any thread may use.
class Image {
public:
    /// The longest side that is decoded. Every GL of our time takes a texture of this size.
    static constexpr int MaxSide = 4096;

    Image() = default;
    Image(int width, int height, Color fill = Color::Clear);

    /// Decodes a PNG or a JPEG. Anything else, and a picture that is cut short, damaged or too large, gives nothing
    /// and one log line that calls it `name`.
    static std::optional<Image> decode(std::string_view bytes, std::string_view name);

    /// Reads a resource or an absolute path and decodes it.
    static std::optional<Image> load(std::string_view file);

    bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }

    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }
    std::span<Color> row(int y) { return pixels().subspan(y * width_, width_); }
    std::span<const Color> row(int y) const { return pixels().subspan(y * width_, width_); }
    Color& at(int x, int y) { return row(y)[x]; }
    Color at(int x, int y) const { return row(y)[x]; }

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace stage
