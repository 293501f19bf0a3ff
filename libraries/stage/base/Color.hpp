#pragma once

#include <cstdint>

namespace stage {

/// Red, green, blue and opacity, each from 0 to 255. The colours are not multiplied by the opacity.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t digits) {
        return {std::uint8_t(digits >> 16), std::uint8_t(digits >> 8), std::uint8_t(digits)};
    }

    constexpr Color withAlpha(std::uint8_t opacity) const { return {red, green, blue, opacity}; }

    /// Tints one colour by the other; white changes nothing.
    friend constexpr Color operator*(Color a, Color b) {
        constexpr auto times = [](int x, int y) { return std::uint8_t((x * y + 127) / 255); };
        return {times(a.red, b.red), times(a.green, b.green), times(a.blue, b.blue), times(a.alpha, b.alpha)};
    }
    friend constexpr bool operator==(Color, Color) = default;

    static const Color White;
    static const Color Black;
    static const Color Clear;
};

inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace stage
