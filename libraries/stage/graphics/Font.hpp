#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "libraries/stage/base/Geometry.hpp"
#include "libraries/stage/graphics/Image.hpp"

namespace stage {

/// How a letter is turned into pixels. All in pixels.
struct GlyphStyle {
    int size = 0;
    /// How far the shape is thickened all round.
    int spread = 0;
    int blur = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

/// A letter in white, with at least one clear pixel all round. A letter without ink has an empty image.
struct GlyphImage {
    Image image;
    /// From the pen, on the baseline, to the image's bottom left corner.
    Point offset;
};

/// A typeface. Its measures are fractions of the font size and owe nothing to pixels, so that a text breaks into the
/// same lines in every window.
class Font {
public:
    /// Null, after one log line, when the file is no readable font.
    static std::unique_ptr<Font> load(std::string_view file);

    /// The typeface that we ship, read on first use. Null when it is missing.
    static Font* standard();
    /// Closes the standard font; the next use reads it again.
    static void closeStandard();

    ~Font();

    static constexpr float LineHeight = 1.2f;
    /// From the top of a line to its baseline; capitals then stand in the middle of the line.
    float baseline() const { return baseline_; }

    /// How far the pen moves from `letter` to `next`, kerning included. `next` is 0 at the end of a line.
    float advance(char32_t letter, char32_t next);

    GlyphImage render(char32_t letter, const GlyphStyle& style);

private:
    struct Faces;

    explicit Font(std::unique_ptr<Faces> faces);

    std::unique_ptr<Faces> faces_;
    float baseline_;
    std::map<std::pair<char32_t, char32_t>, float> advances_;
};

} // namespace stage
