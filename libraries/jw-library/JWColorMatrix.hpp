#pragma once

#include "libraries/stage/graphics/Program.hpp"

// Matrices that adjust a colour, taken as the column (r, g, b, 1).

namespace jw {

/// Turns the hue, keeping greys grey and the luminance as it is.
stage::Matrix4 createHueMatrix(float degrees);

/// 1 changes nothing; 0 leaves the grey of the colour's luminance.
stage::Matrix4 createSaturationMatrix(float saturation);

/// Adds to each channel.
stage::Matrix4 createBrightnessMatrix(float brightness);
stage::Matrix4 createBrightnessMatrix(float red, float green, float blue);

/// Scales each channel about mid-grey.
stage::Matrix4 createContrastMatrix(float contrast);
stage::Matrix4 createContrastMatrix(float red, float green, float blue);

/// z' = z + a·x + b·y.
stage::Matrix4 createShearZMatrix(float a, float b);

/// The matrix that applies `inner` first.
stage::Matrix4 multiply(const stage::Matrix4& outer, const stage::Matrix4& inner);

void transformRGB(const stage::Matrix4& matrix, float red, float green, float blue, float& newRed, float& newGreen,
                  float& newBlue);

} // namespace jw
