#pragma once

#include "Classes/interfaces/home-scene/EventListeners.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace vesko {

/// The first screen of a run: the logo, for two seconds before the home screen. A notice stops that clock.
class LaunchScene : public stage::Node {
public:
    static void openScene();
    static LaunchScene* create() { return stage::make<LaunchScene>(); }

    void onEnter() override;
    void onExit() override;

private:
    bool init() override;

    EventListeners eventListeners_;
};

} // namespace vesko
