/*
 * Builds shader programs and sends them their uniforms. `Program::build` keeps the GL name only
 * when both shaders compile and the program links, so an empty name marks a program that cannot
 * draw. Uniforms go by slot, an index into a list of names that outlives a rebuild, and the GL
 * location is looked up by name at each upload because linking may change it. `ProgramState` keeps
 * one value source per slot and asks it when the uniforms are gathered.
 */
#include "libraries/stage/graphics/Program.hpp"

#include <algorithm>

#include <SDL_video.h>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/graphics/Gl.hpp"

namespace stage {
namespace {

/// Whether a step of building went well; if not, logs what GL says about it as one line.
bool succeeded(GLuint name, GLenum step, decltype(&glGetShaderiv) readStatus, decltype(&glGetShaderInfoLog) readLog) {
    // GL's queries for shaders and for programs have the same signatures, so the caller passes the
    // pair that fits its step.
    GLint status = GL_FALSE;
    readStatus(name, step, &status);
    if (status == GL_FALSE) {
        std::array<char, 512> words{};
        readLog(name, words.size(), nullptr, words.data());
        std::ranges::replace(words, '\n', ' ');
        logError("Cannot build a program: {}", words.data());
    }
    return status == GL_TRUE;
}

bool attach(GLuint program, GLenum kind, std::string_view source) {
    // The program keeps the shader for as long as it needs it.
    const DeviceName shader{glCreateShader(kind), glDeleteShader};
    // An empty view may hold a null pointer, so GL gets a real one. The length goes along because
    // a view need not end in a zero.
    const char* text = source.empty() ? "" : source.data();
    const auto length = GLint(source.size());
    glShaderSource(shader.get(), 1, &text, &length);
    glCompileShader(shader.get());
    glAttachShader(program, shader.get());
    return succeeded(shader.get(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

bool link(GLuint program) {
    // Locations bound by name count only from the next link, so these calls precede it. With the
    // same locations in each program, the painter sets up its vertex layout once per list, not
    // once per program.
    glBindAttribLocation(program, Program::Position, "a_position");
    glBindAttribLocation(program, Program::TextureCoordinate, "a_texCoord");
    glBindAttribLocation(program, Program::VertexColor, "a_color");
    glLinkProgram(program);
    return succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

// One overload for each alternative of `UniformValue`, acting on the current program. GL ignores a
// location of -1, so a name that the program does not use has no effect.
struct UniformUpload {
    GLint location;

    void operator()(float number) const { glUniform1f(location, number); }
    void operator()(Point point) const { glUniform2f(location, point.x, point.y); }
    void operator()(const Matrix4& matrix) const { glUniformMatrix4fv(location, 1, GL_FALSE, matrix.data()); }
};

} // namespace

Program* Program::create(std::string_view vertexSource, std::string_view fragmentSource) {
    auto* program = make<Program>();
    return program->build(vertexSource, fragmentSource) ? program : nullptr;
}

bool Program::build(std::string_view vertexSource, std::string_view fragmentSource) {
    // The old program goes first, so a failed rebuild leaves none behind, not the former one.
    name_ = {};
    if (!SDL_GL_GetCurrentContext()) {
        logError("Cannot build a program: there is no view");
        return false;
    }
    DeviceName fresh{glCreateProgram(), glDeleteProgram};
    if (attach(fresh.get(), GL_VERTEX_SHADER, vertexSource) &&
        attach(fresh.get(), GL_FRAGMENT_SHADER, fragmentSource) && link(fresh.get())) {
        name_ = std::move(fresh);
    }
    return bool{name_};
}

// Names are only ever appended, so a slot stays valid: the first name gets 0, a second gets 1, and
// asking for the first again gives 0.
int Program::slot(std::string_view uniform) {
    const auto index = std::ranges::find(uniforms_, uniform) - uniforms_.begin();
    if (index == std::ssize(uniforms_)) {
        uniforms_.emplace_back(uniform);
    }
    return int(index);
}

bool Program::use(const Matrix4& projection) const {
    if (!name_) {
        return false;
    }
    // `u_texture` needs no setting: a sampler reads unit 0 from the start.
    glUseProgram(name_.get());
    UniformUpload{glGetUniformLocation(name_.get(), "u_projection")}(projection);
    return true;
}

void Program::upload(const Uniform& uniform) const {
    std::visit(UniformUpload{glGetUniformLocation(name_.get(), uniforms_[uniform.slot].c_str())}, uniform.value);
}

Cache<Program>& programCache() {
    static Cache<Program> cache;
    return cache;
}

ProgramState* ProgramState::create(Program* program) {
    return program ? make<ProgramState>(program) : nullptr;
}

void ProgramState::setUniform(std::string_view name, const UniformValue& value) {
    // The lambda holds its own copy of the value, so constants and callbacks share one path.
    setUniformCallback(name, [value] { return value; });
}

void ProgramState::setUniformCallback(std::string_view name, std::function<UniformValue()> source) {
    sources_[program_->slot(name)] = std::move(source);
}

void ProgramState::appendUniforms(std::vector<Uniform>& uniforms) const {
    // The map yields slots in rising order, whatever the order in which they were set.
    for (const auto& [slot, source] : sources_) {
        uniforms.push_back({slot, source()});
    }
}

} // namespace stage
