/*
 * Turns a draw list into GL calls. `paint` has the batcher arrange the list, uploads the vertices
 * in one go, clears the target and issues one draw call for each batch that has vertices and a
 * usable program and texture. Before each call `prepare` sets the program, uniforms, blending and
 * stencil from the look of the batch's run. The caller must bind the framebuffer first, since
 * nothing here chooses one.
 */
#include "libraries/stage/graphics/Painter.hpp"

#include <algorithm>
#include <cstddef>

#include <fmt/core.h>

#include "libraries/stage/graphics/Gl.hpp"

namespace stage {
namespace {

constexpr std::string_view VertexSource = R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

/// Medium precision cannot tell the texels of a sheet apart.
constexpr std::string_view FragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

Program* programWith(std::string_view statement) {
    return Program::create(VertexSource, fmt::format("{}void main() {{ {} }}", FragmentHead, statement));
}

void setAttribute(Program::Attribute attribute, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged.
    // `offset` counts from the start of the buffer bound at this moment.
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// The stencil holds how many masks cover a pixel, and a run touches only pixels whose count equals
// its depth. A raising mask at depth 0 turns 0 into 1, content at depth 1 then shows only there,
// and a lowering mask at depth 1 turns 1 back into 0. Masks write no colour.
void setStencil(const DrawList::Look& look) {
    using enum DrawList::Role;
    const bool paints = look.role == Paint;
    glColorMask(paints, paints, paints, paints);
    if (paints && look.depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, look.depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : look.role == RaiseMask ? GL_INCR : GL_DECR);
}

} // namespace

// A run without a texture draws with the white one, so its colour comes through unchanged.
// `{:.2f}` writes the bias as -0.50, with the decimal point that the shading language demands of a
// float. The mask program discards texels with alpha below one half, and a discarded pixel leaves
// the stencil as it was.
Painter::Painter()
    : buffer_{generateName<glGenBuffers, glDeleteBuffers>()}, white_{Texture::create({1, 1, Color::White})},
      paintProgram_{
          programWith(fmt::format("gl_FragColor = texture2D(u_texture, v_texCoord, {:.2f}) * v_color;", MipmapBias))},
      maskProgram_{programWith("if (texture2D(u_texture, v_texCoord).a < 0.5) discard; gl_FragColor = v_color;")} {}

std::size_t Painter::paint(const DrawList& list, const Rect& viewport, const Matrix4& projection,
                           float backgroundAlpha) {
    batcher_.arrange(list);
    uploadVertices();

    const auto clipped = [](const DrawList::Run& run) { return run.look.depth > 0; };
    glViewport(GLint(viewport.left()), GLint(viewport.bottom()), GLint(viewport.size.width),
               GLint(viewport.size.height));
    // `glClear` obeys the colour mask, and the list before may have ended on a mask that switched
    // colour writes off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, backgroundAlpha);
    glClear(GL_COLOR_BUFFER_BIT | (std::ranges::any_of(list.runs(), clipped) ? GL_STENCIL_BUFFER_BIT : 0));
    glEnable(GL_BLEND);

    std::size_t calls = 0;
    for (const auto& [run, vertices] : batcher_.batches()) {
        if (vertices.count > 0 && prepare(list, *run, projection)) {
            glDrawArrays(GL_TRIANGLES, GLint(vertices.first), GLsizei(vertices.count));
            ++calls;
        }
    }
    return calls;
}

void Painter::uploadVertices() {
    const auto vertices = batcher_.vertices();
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    setAttribute(Program::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    setAttribute(Program::TextureCoordinate, 2, GL_FLOAT, offsetof(Vertex, textureCoordinate));
    setAttribute(Program::VertexColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

/// False when the run's texture or program is of no use, which has been logged already.
bool Painter::prepare(const DrawList& list, const DrawList::Run& run, const Matrix4& projection) {
    const DrawList::Look& look = run.look;
    const Program* ownProgram = look.role == DrawList::Role::Paint ? paintProgram_ : maskProgram_;
    const Program* program = look.program ? look.program.get() : ownProgram;
    Texture* texture = look.texture ? look.texture : white_;
    // `use` has to come before the uploads below, because GL sets uniforms on the current program.
    if (!program || !program->use(projection) || texture->bind() == 0) {
        return false;
    }
    for (const Uniform& uniform : list.uniforms(run)) {
        program->upload(uniform);
    }
    // Colours are already multiplied by alpha, hence the source factor of one: red at half alpha
    // is (0.5, 0, 0, 0.5), and over white it gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, look.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    setStencil(look);
    return true;
}

} // namespace stage
