#pragma once

#include <GLES2/gl2.h>

#include "libraries/stage/base/Geometry.hpp"
#include "libraries/stage/graphics/DeviceName.hpp"
#include "libraries/stage/graphics/Image.hpp"

// For the sources of this folder only.

namespace stage {

/// A new name from one of GL's pairs, such as `glGenTextures` and `glDeleteTextures`.
template <auto Generate, auto Delete>
DeviceName generateName() {
    GLuint fresh = 0;
    Generate(1, &fresh);
    return {fresh, [](GLuint name) { Delete(1, &name); }};
}

/// The device blends and filters colours that are multiplied by their alpha; that keeps edges clean.
constexpr Color premultiplied(Color color) {
    return color * Color{color.alpha, color.alpha, color.alpha};
}

/// Reads a rectangle of the bound framebuffer; its lowest row comes first.
inline Image readPixels(const Rect& rect) {
    Image image{int(rect.size.width), int(rect.size.height)};
    glReadPixels(GLint(rect.left()), GLint(rect.bottom()), image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    return image;
}

} // namespace stage
