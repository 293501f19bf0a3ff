#pragma once

#include <optional>
#include <string>

#include "libraries/stage/base/Color.hpp"
#include "libraries/stage/base/Geometry.hpp"

namespace stage {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// What becomes of a text that is too long for its box.
enum class Overflow {
    Spill,  ///< Its lines go on beyond the box.
    Shrink, ///< It is set in a smaller size, in which no word is broken.
};

/// What decides where the letters stand. Lengths are in points.
struct TextFormat {
    float fontSize = 12;
    /// Lines wrap at its width. A side of 0 is as long as the text needs.
    Size box;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    Overflow overflow = Overflow::Spill;

    bool operator==(const TextFormat&) const = default;
};

struct TextOutline {
    Color color = Color::Black;
    float width = 1;

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Color color = Color::Black;
    Point offset{1, -1};
    float blur = 0;

    bool operator==(const TextShadow&) const = default;
};

/// All there is to how a text looks.
struct TextStyle {
    /// Every name stands for the one typeface that we ship.
    std::string fontName;
    TextFormat format;
    Color color = Color::White;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;

    bool operator==(const TextStyle&) const = default;
};

} // namespace stage
