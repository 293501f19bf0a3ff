/*
 * Keeps a program's sources for as long as the object lives, so that the program can be built on
 * demand and built again for a new renderer. The program itself sits in the stage's cache under
 * the shader's name, and each call looks it up there instead of holding a pointer. The constructor
 * registers a listener that leads to `rebind`, and the destructor takes it off.
 */
#include "libraries/jw-library/JWShader.hpp"

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace jw {

std::unique_ptr<Shader> Shader::create(std::string_view name, std::string_view vertexSource,
                                       std::string_view fragmentSource) {
    return std::make_unique<Shader>(name, vertexSource, fragmentSource);
}

Shader::Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_{name}, vertexSource_{vertexSource}, fragmentSource_{fragmentSource},
      listener_{stage::CustomListener::create(RendererRecreatedEvent, [this](stage::CustomEvent&) { rebind(); })} {
    // Before any node hears of it and draws.
    stage::Director::instance().events().addFixedListener(listener_, -1);
}

Shader::~Shader() {
    // The listener's function holds `this`, so it must not stay registered once the shader is
    // gone.
    stage::Director::instance().events().removeListener(listener_);
}

stage::Program* Shader::getProgram() const {
    stage::Program* program = stage::programCache().find(name_);
    if (!program) {
        program = stage::programCache().add(name_, stage::Program::create(vertexSource_, fragmentSource_));
        stage::check(program != nullptr);
    }
    return program;
}

stage::ProgramState* Shader::createProgramState() const {
    return stage::ProgramState::create(getProgram());
}

void Shader::rebind() {
    // A program that nobody has asked for yet is not in the cache; `getProgram` will build it
    // later from the same sources.
    if (stage::Program* program = stage::programCache().find(name_)) {
        program->build(vertexSource_, fragmentSource_);
    }
}

} // namespace jw
