#pragma once

#include <cstddef>

#include "libraries/stage/graphics/Image.hpp"

namespace jw::image {

/// Blurs the rows and then the columns, `iterations` times each, with the weights 1, 2, …, radius + 1, …, 2, 1.
/// Weights beyond the edge are left out. The image becomes opaque. While the tent fits into the image, the radius has
/// no bearing on the cost.
void tentBlur1D(stage::Image& image, std::size_t radius, std::size_t iterations);

/// `source` has `height` rows of `width` pixels; `destination` gets `width` rows of `height`.
void transpose(const stage::Color* source, stage::Color* destination, std::size_t width, std::size_t height);

} // namespace jw::image
