/*
 * Holds the one agent, built on first use, and ends the game through both the host and the
 * director.
 */
#include "Classes/services/PlatformAgent.hpp"

#include "libraries/stage/scene/Director.hpp"

namespace vesko {

PlatformAgent* PlatformAgent::getInstance() {
    static PlatformAgent instance;
    return &instance;
}

void PlatformAgent::exitApplication() const {
    protocol_.finishActivity();
    stage::Director::instance().end();
}

} // namespace vesko
