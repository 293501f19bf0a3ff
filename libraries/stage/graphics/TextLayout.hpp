#pragma once

#include <string_view>
#include <vector>

#include "libraries/stage/graphics/TextStyle.hpp"

namespace stage {

class Font;

/// A text broken into lines and aligned in its box. In points from the bottom left of the box.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// On the baseline.
        Point pen;
    };

    /// Lines end at line feeds and, in a box with a width, between words. A word wider than the box is broken.
    static TextLayout of(std::u32string_view text, const TextFormat& format, Font& font);

    /// Without the spaces.
    std::vector<Letter> letters;
    int lineCount = 0;
    /// Less than the format's when the text had to shrink.
    float fontSize = 0;
    /// What the lines take up, which may be more than the box.
    Size textSize;
    /// The box, with the text's measure for a side of 0.
    Size size;
};

} // namespace stage
