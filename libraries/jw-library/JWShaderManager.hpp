#pragma once

#include <map>

#include "libraries/jw-library/JWShader.hpp"

namespace jw {

/// Keeps the library's shaders by name until the process ends.
class ShaderManager {
public:
    static ShaderManager* getInstance();

    /// A name that is taken writes an assertion line and keeps its first shader.
    void addShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    bool isAdded(std::string_view name) const { return shaders_.contains(name); }

    // An unknown name writes an assertion line and gives null.
    stage::Program* getProgram(std::string_view name) const;
    stage::ProgramState* createProgramState(std::string_view name) const;

private:
    ShaderManager() = default;

    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders_;
};

} // namespace jw
