#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "libraries/stage/base/Geometry.hpp"
#include "libraries/stage/base/Ref.hpp"
#include "libraries/stage/graphics/Cache.hpp"
#include "libraries/stage/graphics/DeviceName.hpp"

namespace stage {

/// Column after column: elements 12, 13 and 14 hold the translation.
using Matrix4 = std::array<float, 16>;

/// For a program's `texture2D`. Leaning toward the larger mipmap keeps pictures crisp, and they do not yet shimmer.
inline constexpr float MipmapBias = -0.5f;

/// A `float`, a `vec2` or a `mat4`.
using UniformValue = std::variant<float, Point, Matrix4>;

/// A value for one of a program's uniforms.
struct Uniform {
    /// From `Program::slot`.
    int slot;
    UniformValue value;

    bool operator==(const Uniform&) const = default;
};

/// A program in the shading language of GL ES 2.
///
/// The renderer feeds the attributes `a_position`, `a_texCoord` and `a_color` and the uniforms `u_projection` and
/// `u_texture`. Texels, `a_color` and the output are all multiplied by their alpha.
class Program : public Object {
public:
    enum Attribute : unsigned { Position, TextureCoordinate, VertexColor };

    /// Needs the view. Null, after one log line with the compiler's words, when the sources do not build.
    static Program* create(std::string_view vertexSource, std::string_view fragmentSource);

    /// Builds the program anew, in place. When that fails it draws nothing.
    bool build(std::string_view vertexSource, std::string_view fragmentSource);

    /// A number that stands for the uniform of that name, also after the program has been rebuilt.
    int slot(std::string_view uniform);

    /// For the renderer: makes the program current. False when it is not built.
    bool use(const Matrix4& projection) const;
    /// For the renderer: sets a uniform of the current program.
    void upload(const Uniform& uniform) const;

private:
    DeviceName name_;
    std::vector<std::string> uniforms_;
};

/// Programs by a name of their maker's choice.
Cache<Program>& programCache();

/// A program with the values of its uniforms: what a sprite draws through.
class ProgramState : public Object {
public:
    /// Null for a null program.
    static ProgramState* create(Program* program);

    explicit ProgramState(Program* program) : program_{program} {}

    Program* program() const { return program_; }

    void setUniform(std::string_view name, const UniformValue& value);
    /// `source` is asked each time that something is drawn with this state.
    void setUniformCallback(std::string_view name, std::function<UniformValue()> source);

    /// Appends the uniforms' present values.
    void appendUniforms(std::vector<Uniform>& uniforms) const;

private:
    Ref<Program> program_;
    std::map<int, std::function<UniformValue()>> sources_;
};

} // namespace stage
