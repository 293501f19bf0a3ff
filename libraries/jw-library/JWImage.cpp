#include "libraries/jw-library/JWImage.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace jw::image {
namespace {

using stage::Color;

constexpr int FractionBits = 24;

/// The widest tent that the fixed point holds exactly: its total, at most (radius + 1)², must not pass 2^24.
constexpr std::size_t MaxRadius = (1 << (FractionBits / 2)) - 1;

/// For each pixel of a row, the reciprocal, in fixed point, of the total of its weights that fall inside the row.
std::vector<std::uint32_t> reciprocalTotals(std::size_t length, std::size_t radius) {
    const auto outside = [radius](std::size_t toEnd) {
        const std::size_t missing = radius - std::min(toEnd, radius);
        return missing * (missing + 1) / 2;
    };
    std::vector<std::uint32_t> reciprocals(length);
    for (std::size_t x = 0; x < length; ++x) {
        reciprocals[x] = (1 << FractionBits) / ((radius + 1) * (radius + 1) - outside(x) - outside(length - 1 - x));
    }
    return reciprocals;
}

/// One channel's weighted sum as the tent slides along. A tent bends in only three places, so the change of the sum
/// changes by only three pixels at each step.
struct SlidingSum {
    std::uint32_t sum = 0;
    std::uint32_t change = 0;

    void slide(int behind, int centre, int ahead) {
        change += ahead - 2 * centre + behind;
        sum += change;
    }

    std::uint8_t times(std::uint32_t reciprocal) const { return sum * reciprocal >> FractionBits; }
};

void tentBlurRows(std::span<Color> pixels, std::size_t length, std::size_t wantedRadius, std::size_t iterations) {
    // Wider than the row, the tent still gives its weights to all of it: its cost then grows with the radius.
    const std::size_t radius = std::min(wantedRadius, MaxRadius);
    const std::vector<std::uint32_t> reciprocals = reciprocalTotals(length, radius);

    // Each pass reads a copy of the row between zeros, so that the ends need no code of their own.
    const std::size_t reach = radius + 1;
    std::vector<Color> padded(2 * reach + length + reach, Color::Clear);

    for (auto row = pixels.begin(); row != pixels.end(); row += length) {
        for (std::size_t pass = 0; pass < iterations; ++pass) {
            std::copy_n(row, length, padded.begin() + 2 * reach);
            SlidingSum red, green, blue;
            // The tent starts wholly to the left of the row.
            for (std::size_t step = 0; step < radius + length; ++step) {
                const Color behind = padded[step];
                const Color centre = padded[step + reach];
                const Color ahead = padded[step + 2 * reach];
                red.slide(behind.red, centre.red, ahead.red);
                green.slide(behind.green, centre.green, ahead.green);
                blue.slide(behind.blue, centre.blue, ahead.blue);
                if (step >= radius) {
                    const std::uint32_t reciprocal = reciprocals[step - radius];
                    row[step - radius] = {red.times(reciprocal), green.times(reciprocal), blue.times(reciprocal)};
                }
            }
        }
    }
}

/// Halves the longer side of a block until both it and its transpose lie in the cache.
struct Transposition {
    std::size_t sourceStride;
    std::size_t destinationStride;

    void copy(const Color* source, Color* destination, std::size_t width, std::size_t height) const {
        constexpr std::size_t BlockSide = 16;
        if (width <= BlockSide && height <= BlockSide) {
            for (std::size_t y = 0; y < height; ++y) {
                for (std::size_t x = 0; x < width; ++x) {
                    destination[x * destinationStride + y] = source[y * sourceStride + x];
                }
            }
        } else if (width > height) {
            const std::size_t half = width / 2;
            copy(source, destination, half, height);
            copy(source + half, destination + half * destinationStride, width - half, height);
        } else {
            const std::size_t half = height / 2;
            copy(source, destination, width, half);
            copy(source + half * sourceStride, destination + half, width, height - half);
        }
    }
};

} // namespace

void tentBlur1D(stage::Image& image, std::size_t radius, std::size_t iterations) {
    const std::span<Color> pixels = image.pixels();
    if (pixels.empty()) {
        return;
    }
    const std::size_t width = image.width();
    const std::size_t height = image.height();
    tentBlurRows(pixels, width, radius, iterations);

    std::vector<Color> columns(pixels.size());
    transpose(pixels.data(), columns.data(), width, height);
    tentBlurRows(columns, height, radius, iterations);
    transpose(columns.data(), pixels.data(), height, width);
}

void transpose(const Color* source, Color* destination, std::size_t width, std::size_t height) {
    Transposition{width, height}.copy(source, destination, width, height);
}

} // namespace jw::image
