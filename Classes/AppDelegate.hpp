#pragma once

#include "libraries/stage/host/Application.hpp"

namespace vesko {

/// The game as its host sees it. The host reaches it through `stage::Application::current()`.
class AppDelegate final : private stage::Application {
private:
    /// Prepares all that the screens rely on, and runs the first of them.
    bool didLaunch() override;
    /// Saves nothing, since every change is on the disk already.
    void didEnterBackground() override;
    void willEnterForeground() override;
    stage::SurfaceFormat surfaceFormat() const override;

    bool prepareView();
};

} // namespace vesko
