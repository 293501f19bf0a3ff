#pragma once

#include <cstddef>
#include <string>

#include "libraries/stage/graphics/Program.hpp"

// A Gaussian blur in two passes. The radius is in pixels and at least 1. With `linear` and an even radius, the
// texture's own filtering reads two pixels at a time, which halves the samples.

namespace jw {

/// `width` is the texture's, in pixels. The same arguments give the same program.
stage::Program* createHorizontalBlurProgram(std::size_t width, std::size_t radius, bool linear, float sigma);
stage::Program* createVerticalBlurProgram(std::size_t height, std::size_t radius, bool linear, float sigma);

std::string createBlurVertexShader(bool vertical, std::size_t textureSize, std::size_t radius, bool linear,
                                   float sigma);
std::string createBlurFragmentShader(std::size_t radius, bool linear, float sigma);

} // namespace jw
