/*
 * Wraps a caller's declarations and statements in the shader text that the programs share.
 */
#include "libraries/jw-library/JWShaderSource.hpp"

#include <fmt/core.h>

namespace jw::detail {
namespace {

// Both stages insert this same text, because a varying must have the same type in each for the
// program to link.
constexpr std::string_view Varyings = R"(varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
)";

} // namespace

std::string vertexSource(std::string_view declarations, std::string_view statements) {
    // Doubled braces come out single. The statements stand directly before the closing brace of
    // `main`, so they must bring their own line breaks.
    return fmt::format(R"(uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
{}{}
void main() {{
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
{}}}
)",
                       Varyings, declarations, statements);
}

std::string fragmentSource(std::string_view declarations, std::string_view statements) {
    return fmt::format(R"(precision mediump float;
uniform sampler2D u_texture;
{}{}
void main() {{
{}}}
)",
                       Varyings, declarations, statements);
}

} // namespace jw::detail
