#pragma once

#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace vesko {

/// The picture that spins while the player waits.
class WaitingSprite : public stage::Widget, public SceneBinding {
public:
    static WaitingSprite* openNode();
    static WaitingSprite* create() { return stage::make<WaitingSprite>(); }

    void onEnter() override;

private:
    void bindMembers(MemberBinder& members) override;

    stage::Sprite* waitingRun_ = nullptr;
};

} // namespace vesko
