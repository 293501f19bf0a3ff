#pragma once

#include <cstddef>
#include <string>

#include "libraries/stage/graphics/Program.hpp"

// The library's own programs. Each is added to the `ShaderManager` when it is first asked for.

namespace jw {

/// A new state of the program that multiplies each texel's colour by the uniform `u_hsv`.
stage::ProgramState* createHsvProgramState();

// A Gaussian blur in two passes. The radius is in pixels and at least 1. With `linear` and an even radius, the
// texture's own filtering reads two pixels at a time, which halves the samples.

/// `width` is the texture's, in pixels. The same arguments give the same program.
stage::Program* createHorizontalBlurProgram(std::size_t width, std::size_t radius, bool linear, float sigma);
stage::Program* createVerticalBlurProgram(std::size_t height, std::size_t radius, bool linear, float sigma);

std::string createBlurVertexShader(bool vertical, std::size_t textureSize, std::size_t radius, bool linear,
                                   float sigma);
std::string createBlurFragmentShader(std::size_t radius, bool linear, float sigma);

} // namespace jw
