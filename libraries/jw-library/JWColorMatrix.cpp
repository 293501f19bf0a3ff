/*
 * Builds colour adjustments as 4x4 matrices, so that several can be merged by `multiply` and
 * applied in one step. The work is done in glm's column-major types, and `stored` and `loaded`
 * reinterpret the bytes on the way out and in.
 */
#include "libraries/jw-library/JWColorMatrix.hpp"

#include <bit>

#include <glm/ext/matrix_transform.hpp>

namespace jw {
namespace {

/// What red, green and blue each add to the luminance.
const glm::vec3 Luminance{0.3086f, 0.6094f, 0.082f};

const glm::mat4 Identity{1};

stage::Matrix4 stored(const glm::mat4& matrix) {
    return std::bit_cast<stage::Matrix4>(matrix);
}

glm::mat4 loaded(const stage::Matrix4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}

glm::mat4 shearZ(glm::vec2 factors) {
    glm::mat4 matrix = Identity;
    matrix[0].z = factors.x;
    matrix[1].z = factors.y;
    return matrix;
}

} // namespace

// The two rotations take white (1, 1, 1) to (0, 0, √3). `shearZ(slope)` then makes z proportional
// to luminance, which a turn about z cannot change. The remaining factors undo the shear and the
// rotations; the transpose serves as inverse because `upright` is a pure rotation.
stage::Matrix4 createHueMatrix(float degrees) {
    // Stand the grey axis along z, shear the planes of equal luminance level, turn about z, and go back.
    const glm::mat4 upright =
        glm::rotate(Identity, -0.6154797f, {0, 1, 0}) * glm::rotate(Identity, 0.7853982f, {1, 0, 0});
    const glm::vec4 luminance = upright * glm::vec4{Luminance, 1};
    const glm::vec2 slope = glm::vec2{luminance} / luminance.z;
    const glm::mat4 turn = glm::rotate(Identity, glm::radians(degrees), {0, 0, 1});
    return stored(glm::transpose(upright) * shearZ(-slope) * turn * shearZ(slope) * upright);
}

stage::Matrix4 createSaturationMatrix(float saturation) {
    // Every row holds the luminance weights, which sum to 1, so greys stay put. At saturation 0.5,
    // pure red becomes (0.6543, 0.1543, 0.1543).
    const glm::mat3 grey = glm::outerProduct(glm::vec3{1}, Luminance);
    return stored(glm::mat4{grey * (1 - saturation) + glm::mat3{saturation}});
}

stage::Matrix4 createBrightnessMatrix(float brightness) {
    return createBrightnessMatrix(brightness, brightness, brightness);
}

stage::Matrix4 createBrightnessMatrix(float red, float green, float blue) {
    return stored(glm::translate(Identity, {red, green, blue}));
}

stage::Matrix4 createContrastMatrix(float contrast) {
    return createContrastMatrix(contrast, contrast, contrast);
}

stage::Matrix4 createContrastMatrix(float red, float green, float blue) {
    const glm::vec3 contrast{red, green, blue};
    // Scales first, then shifts: at contrast 2, 0.75 becomes 1.5 - 0.5 = 1, while 0.5 stays 0.5.
    return stored(glm::scale(glm::translate(Identity, (1.0f - contrast) * 0.5f), contrast));
}

stage::Matrix4 createShearZMatrix(float a, float b) {
    return stored(shearZ({a, b}));
}

stage::Matrix4 multiply(const stage::Matrix4& outer, const stage::Matrix4& inner) {
    return stored(loaded(outer) * loaded(inner));
}

void transformRGB(const stage::Matrix4& matrix, float red, float green, float blue, float& newRed, float& newGreen,
                  float& newBlue) {
    // The results are not clamped to 0..1.
    const glm::vec4 color = loaded(matrix) * glm::vec4{red, green, blue, 1};
    newRed = color.r;
    newGreen = color.g;
    newBlue = color.b;
}

} // namespace jw
