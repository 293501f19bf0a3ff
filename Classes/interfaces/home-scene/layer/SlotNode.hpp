#pragma once

#include <array>

#include "libraries/stage/widgets/Widget.hpp"

namespace stage {
class Sprite;
}

namespace vesko {

/// An ornament: six card backs that fan open about the node's origin and close again, while it is on the stage.
class SlotNode : public stage::Widget {
public:
    static SlotNode* create() { return stage::make<SlotNode>(); }

    void onEnter() override;

private:
    bool init() override;
    void setOpen(bool open);

    std::array<stage::Sprite*, 6> cards_{};
};

} // namespace vesko
