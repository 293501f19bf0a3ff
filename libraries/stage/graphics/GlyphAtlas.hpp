#pragma once

#include <map>
#include <utility>
#include <vector>

#include "libraries/stage/base/Ref.hpp"
#include "libraries/stage/graphics/Font.hpp"
#include "libraries/stage/graphics/Texture.hpp"

namespace stage {

/// Where a letter lies in the atlas. It stays good for as long as it is kept.
struct Glyph {
    /// Null for a letter without ink.
    Ref<Texture> page;
    /// In pixels from the page's top left.
    Rect source;
    /// From the pen to the bottom left corner, in pixels.
    Point offset;
};

/// Gathers letters of all sizes on one texture, so that many labels are one draw call.
///
/// A full page is simply left to the labels that still draw from it, and goes with the last of them.
class GlyphAtlas {
public:
    static constexpr int PageSide = 1024;

    static GlyphAtlas& instance();

    /// A letter of the standard font, rendered on first use.
    Glyph glyph(char32_t letter, const GlyphStyle& style);

    void clear() { *this = {}; }

private:
    Glyph place(GlyphImage drawn);

    /// A strip across the page, filled from the left with glyphs of about its height.
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };
    Shelf* shelfFor(int width, int height);

    Ref<Texture> page_;
    std::vector<Shelf> shelves_;
    std::map<std::pair<char32_t, GlyphStyle>, Glyph> glyphs_;
};

} // namespace stage
