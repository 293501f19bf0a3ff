/*
 * Holds the tent blur to a slow reference that adds up every weight for every pixel. Both run over
 * the same noise with the same number of passes, and the results must be equal to the bit,
 * rounding included. Further cases cover edges, huge radii and an empty image.
 */
#include "libraries/jw-library/JWImage.hpp"

#include <random>

#include <gtest/gtest.h>

namespace jw::image {
namespace {

using stage::Color;
using stage::Image;

Image noise(int width, int height) {
    // The fixed seed gives the same picture on every run.
    std::mt19937 random{7};
    Image image{width, height};
    for (Color& pixel : image.pixels()) {
        pixel = Color::rgb(random()).withAlpha(random());
    }
    return image;
}

/// One pass along (dx, dy), weight by weight.
Image plainlyBlurred(const Image& image, int radius, int dx, int dy) {
    // Starting from white leaves alpha at 255, since only the three colours are written below.
    Image blurred{image.width(), image.height(), Color::White};
    for (int i = 0; i < std::ssize(image.pixels()); ++i) {
        for (const auto channel : {&Color::red, &Color::green, &Color::blue}) {
            unsigned sum = 0;
            unsigned total = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int x = i % image.width() + k * dx;
                const int y = i / image.width() + k * dy;
                // Neighbours outside the image are left out and their weight is not counted, so
                // edges do not darken.
                if (0 <= x && x < image.width() && 0 <= y && y < image.height()) {
                    sum += (radius + 1 - std::abs(k)) * (image.at(x, y).*channel);
                    total += radius + 1 - std::abs(k);
                }
            }
            // Division by a 24-bit reciprocal, rounded down twice. The product is at most 255 *
            // 2^24 and fits 32 bits.
            blurred.pixels()[i].*channel = sum * ((1 << 24) / total) >> 24;
        }
    }
    return blurred;
}

TEST(TentBlur, EqualsThePlainSumAlsoOnImagesSmallerThanTheKernel) {
    const struct {
        int width, height, radius, iterations;
    } cases[] = {{5, 4, 0, 1}, {6, 3, 1, 1}, {53, 37, 2, 3}, {70, 65, 32, 1}, {7, 5, 5, 2}, {4, 3, 6, 2}, {1, 1, 1, 1}};

    for (const auto& [width, height, radius, iterations] : cases) {
        Image image = noise(width, height);
        Image expected = image;
        // The horizontal passes come first, then as many vertical ones. The order matters because
        // each pass rounds.
        for (int pass = 0; pass < 2 * iterations; ++pass) {
            expected = plainlyBlurred(expected, radius, pass < iterations, pass >= iterations);
        }
        tentBlur1D(image, radius, iterations);
        EXPECT_TRUE(image == expected) << width << " by " << height << ", radius " << radius;
    }
}

TEST(TentBlur, RoundsDownAndTakesAnyRadius) {
    Image row{6, 1, Color::White};
    tentBlur1D(row, 1, 1);
    // At the edge the weights add up to 3, and 2^24 / 3 is rounded down, so 255 ends just below
    // itself. One pixel further the sum is 4, which divides evenly.
    EXPECT_EQ(row.at(0, 0).red, 254);
    EXPECT_EQ(row.at(1, 0).red, 255);

    Image flat{3, 2, {200, 100, 50}};
    // The largest possible radius, where adding 1 would wrap to 0.
    tentBlur1D(flat, std::size_t(-1), 1);
    EXPECT_NEAR(flat.at(2, 1).red, 200, 2);

    Image empty;
    tentBlur1D(empty, 4, 1);
}

} // namespace
} // namespace jw::image
