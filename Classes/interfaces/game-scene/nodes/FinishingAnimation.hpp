#pragma once

#include "Classes/adapter/Cards.hpp"
#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace vesko {

/// The badge that tells how a seat finished the deal, with rays that turn behind a winner's.
/// It keeps its looks until the next ranking; between deals the seat hides the whole node.
class FinishingAnimation : public stage::Node, public SceneBinding {
public:
    static FinishingAnimation* create() { return stage::make<FinishingAnimation>(); }

    /// All instant wins share one badge, and a spared seat has none.
    void setRanking(PlayerRanking ranking, InstantWin instantWin);

    /// Shows the badge in the next frame.
    void showStatus();
    void runRoundingWin();
    void unRoundingWin();

    void onNodeLoaded() override;

private:
    void bindMembers(MemberBinder& members) override;
    void hideStatus();

    stage::Ref<stage::Sprite> sprStatus;
    stage::Sprite* sprRoungingWin_ = nullptr;
};

} // namespace vesko
