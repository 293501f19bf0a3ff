#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "libraries/stage/graphics/Program.hpp"
#include "libraries/stage/scene/Listener.hpp"

namespace jw {

/// A named program that is built on first use, kept in the stage's program cache, and built again whenever the
/// renderer has been made anew.
class Shader {
public:
    static constexpr std::string_view RendererRecreatedEvent = "event_renderer_recreated";

    static std::unique_ptr<Shader> create(std::string_view name, std::string_view vertexSource,
                                          std::string_view fragmentSource);

    Shader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// Null, after an assertion line, when the sources do not build. The next call tries again.
    stage::Program* getProgram() const;
    stage::ProgramState* createProgramState() const;

    /// Builds the cached program again in place, so that its states go on working.
    void rebind();

private:
    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    stage::Ref<stage::CustomListener> listener_;
};

} // namespace jw
