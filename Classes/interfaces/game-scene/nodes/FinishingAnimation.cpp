/*
 * Switches a seat's badge and the turning rays behind it according to a ranking. setRanking picks
 * the frame and decides on badge and rays separately, so a ranking can have a badge without rays.
 * Showing the badge is a queued action while hiding takes effect at once, so hiding must also
 * cancel what is queued. Both sprites have to be bound before any of this is called.
 */
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.hpp"

#include "libraries/stage/actions/Actions.hpp"

namespace vesko {
namespace {

// Rankings without a case of their own share the default frame. Spared never gets here, as
// setRanking hides the badge instead.
std::string_view badgeFrameName(PlayerRanking ranking) {
    switch (ranking) {
    case PlayerRanking::Win: return "Thang.png";
    case PlayerRanking::GucTung: return "ico-guctung.png";
    case PlayerRanking::InstantWinner: return "Toitrang.png";
    case PlayerRanking::DenLang: return "ico-denlang.png";
    default: return "Thua.png";
    }
}

} // namespace

void FinishingAnimation::bindMembers(MemberBinder& members) {
    members.bind("sprStatus", sprStatus).bind("sprRoungingWin", sprRoungingWin_);
}

void FinishingAnimation::onNodeLoaded() {
    hideStatus();
    unRoundingWin();
}

void FinishingAnimation::setRanking(PlayerRanking ranking, InstantWin) {
    sprStatus->removeAllChildren();
    if (ranking == PlayerRanking::Spared) {
        hideStatus();
    } else {
        sprStatus->setFrameName(badgeFrameName(ranking));
        showStatus();
    }

    if (ranking == PlayerRanking::Win || ranking == PlayerRanking::InstantWinner) {
        runRoundingWin();
    } else {
        unRoundingWin();
    }
}

void FinishingAnimation::showStatus() {
    // The action runs on this node but acts on the badge, so the stopAllActions in hideStatus can
    // cancel a showing that is still pending.
    runAction(stage::targeted(sprStatus, stage::show()));
}

void FinishingAnimation::hideStatus() {
    // A seat can go out and be spared in the same frame, while its first badge is still to be shown.
    stopAllActions();
    sprStatus->setVisible(false);
}

void FinishingAnimation::runRoundingWin() {
    // Without this, a second call would add another rotation to the first and the rays would turn
    // faster. One rotation makes a full turn in four seconds.
    sprRoungingWin_->stopAllActions();
    sprRoungingWin_->setVisible(true);
    sprRoungingWin_->runAction(stage::repeatForever(stage::rotateBy(2, 180)));
}

void FinishingAnimation::unRoundingWin() {
    sprRoungingWin_->stopAllActions();
    sprRoungingWin_->setVisible(false);
}

} // namespace vesko
