#pragma once

#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace vesko {

/// Marks the place of a banner ad: a ground of the widget's size with a caption in its middle.
class AdsBackground : public stage::Widget, public SceneBinding {
public:
    static AdsBackground* create() { return stage::make<AdsBackground>(); }

    void setContentSize(stage::Size size) override;
    void onNodeLoaded() override { setContentSize(contentSize()); }

private:
    void bindMembers(MemberBinder& members) override;

    stage::Sprite* backgroundSprite_ = nullptr;
    stage::Sprite* textSprite_ = nullptr;
};

} // namespace vesko
