#pragma once

#include <functional>

#include "libraries/stage/scene/Listener.hpp"
#include "libraries/stage/scene/Node.hpp"

// What keeps the player's eyes and taps on a panel.

namespace vesko {

/// A black layer over the whole window, for dimming what lies behind a panel.
stage::Node* createShade();

/// Takes every touch that nothing in front of `panel` takes, and calls `onTap` when it ends.
stage::TouchListener* catchStrayTouches(stage::Node* panel, std::function<void()> onTap = {});

/// Both of these for a panel that stays on its screen, and opens and closes there. They are off at first.
class PanelShade {
public:
    PanelShade(stage::Node* panel, std::function<void()> onTapOutside);

    /// Call these as the panel enters and exits. The layer is its sibling, so as not to move or fold with it.
    void attach();
    void detach() { layer_->removeFromParent(); }

    void setVisible(bool visible) { layer_->setVisible(visible); }
    void setCatchesTouches(bool catches) { listener_->setEnabled(catches); }

private:
    stage::Node* panel_;
    stage::Ref<stage::Node> layer_;
    stage::Ref<stage::TouchListener> listener_;
};

} // namespace vesko
