#pragma once

#include <span>
#include <string_view>

#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace vesko {

/// The logo, with a band of light that sweeps over its letters. The scene "common/LogoSprite" lays it out.
class LogoSprite : public stage::Widget, public SceneBinding {
public:
    /// A level line across a letter, on a grid of 1000 by 1000 that is laid over the sprite.
    struct MaskRun {
        /// The first column times 10000, plus the last.
        float columns;
        float row;
    };

    static LogoSprite* openNode(std::string_view fileName);
    static LogoSprite* create() { return stage::make<LogoSprite>(); }

    /// The shape of the letters, from the top row down.
    static std::span<const MaskRun> mask();
    /// Gives `sprite` the light as a child. It shows only within the `mask`.
    static void addLightShiningEffect(stage::Sprite* sprite);

    void onEnter() override;

private:
    void bindMembers(MemberBinder& members) override;

    stage::Sprite* background_ = nullptr;
    stage::Sprite* topSprite_ = nullptr;
    stage::Sprite* botSprite_ = nullptr;
};

} // namespace vesko
