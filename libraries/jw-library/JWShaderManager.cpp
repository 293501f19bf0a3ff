/*
 * Maps names to shaders for the whole process and checks each name before the lookup, so that an
 * unknown one gives null instead of dereferencing the map's end.
 */
#include "libraries/jw-library/JWShaderManager.hpp"

#include "libraries/stage/base/Log.hpp"

namespace jw {

ShaderManager* ShaderManager::getInstance() {
    static ShaderManager manager;
    return &manager;
}

void ShaderManager::addShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    if (stage::check(!isAdded(name))) {
        // Stores the sources and registers the shader's listener; nothing is built until a program
        // or state is asked for.
        shaders_.emplace(name, Shader::create(name, vertexSource, fragmentSource));
    }
}

stage::Program* ShaderManager::getProgram(std::string_view name) const {
    return stage::check(isAdded(name)) ? shaders_.find(name)->second->getProgram() : nullptr;
}

stage::ProgramState* ShaderManager::createProgramState(std::string_view name) const {
    return stage::check(isAdded(name)) ? shaders_.find(name)->second->createProgramState() : nullptr;
}

} // namespace jw
