/*
 * Asks whether to leave the game: yes exits through the platform agent, no hides the dialog. The
 * rest fits the dialog around a space for an ad. The space is first clamped to the permitted
 * sizes, then the frame is sized from it, so the ad decides how big the dialog is and not the
 * other way round.
 */
#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"

#include <algorithm>

#include "Classes/Utility.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/services/PlatformAgent.hpp"

namespace vesko {
namespace {

constexpr float LeastWidth = 250;
/// What the frame, the question and the buttons take.
constexpr stage::Size AroundAd{30, 100};

// In density-independent pixels.
constexpr stage::Size LeastAd{280, 132};
constexpr stage::Size GreatestAd{1200, 600};

} // namespace

ExitDialog* ExitDialog::openNode() {
    return SceneOpener{}.openNode<ExitDialog>("common/ExitDialog");
}

void ExitDialog::bindMembers(MemberBinder& members) {
    members.bind("backgroundSprite", backgroundSprite_)
        .bind("adsSpace", adsSpace_)
        .bind("reservedForAds", reservedForAds_);
}

void ExitDialog::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("ExitDialog::onYesButtonPressed", &ExitDialog::onYesButtonPressed)
        .bind("ExitDialog::onNoButtonPressed", &ExitDialog::onNoButtonPressed);
}

void ExitDialog::onYesButtonPressed() {
    PlatformAgent::getInstance()->exitApplication();
}

// The limits are in density-independent pixels and the content size is in the node's own units, so
// each limit is converted before the clamp. A space narrower than 280 dp grows to that width, and
// one wider than 1200 dp shrinks to it.
void ExitDialog::calculateAdsSpace() {
    const auto local = [this](float dp) { return convertToNodeScale(adsSpace_, convertDpToPoint(dp)); };
    const stage::Size size = adsSpace_->contentSize();
    resizeAdsSpace({std::clamp(size.width, local(LeastAd.width), local(GreatestAd.width)),
                    std::clamp(size.height, local(LeastAd.height), local(GreatestAd.height))});
}

void ExitDialog::resizeAdsSpace(stage::Size size) {
    resize({size.width + AroundAd.width, size.height + AroundAd.height});
    adsSpace_->setContentSize(size);
    reservedForAds_->setContentSize(size);
}

// Only the frame is widened here. An ad space 200 wide asks for 230, which becomes 250, while the
// space itself stays at 200.
void ExitDialog::resize(stage::Size size) {
    size.width = std::max(size.width, LeastWidth);
    backgroundSprite_->setContentSize(size);
    setContentSize(size);
}

} // namespace vesko
