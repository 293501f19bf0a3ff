#pragma once

#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace vesko {

/// The root of a screen that can open the debug console.
class SceneBase : public stage::Widget, public SceneBinding {
public:
    /// Closes the console.
    void onEnterTransitionFinished() override;

    /// Opens the console over the running scene, unless it is open. It knows one command: "add money 500".
    void addConsole();
    void removeConsole();
    void updateConsole() { removeConsole(); }

private:
    stage::WeakRef<stage::Node> console_;
};

} // namespace vesko
