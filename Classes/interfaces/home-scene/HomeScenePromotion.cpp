/*
 * Shows the server's promotions in turn on one button. A queue holds the ids of those that were
 * ready, and each turn moves the front id to the back, stores it as the button's tag and loads its
 * pictures. A tap reads that tag to find the promotion again, then opens its application if that
 * is installed and its link if not. An id that cannot be shown goes into a set, and its later
 * turns hide the button.
 */
#include <algorithm>

#include "Classes/Config.hpp"
#include "Classes/common/OutsideLink.hpp"
#include "Classes/common/PerRun.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "Classes/services/PlatformAgent.hpp"
#include "libraries/stage/graphics/TextureCache.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "libraries/stage/widgets/ControlButton.hpp"

namespace vesko {
namespace {

/// The button rests in every third turn, above the window.
constexpr int TurnsPerRest = 3;
constexpr stage::Point OutOfSight{0, 500};

/// An empty one when the server has announced none with that id.
AppEvent promotionWith(int id) {
    return Config::getInstance()->getAppVersion().promotes[id];
}

stage::SpriteFrame* loadPicture(const std::string& path) {
    return stage::SpriteFrame::create(stage::TextureCache::instance().load(path));
}

// Size and scale must make up for each other: 100 at 0.5 and 25 at 2 both come to 50 points.
void sizePictures(stage::ControlButton& button, float side, float scale) {
    using enum stage::ControlState;
    button.setPreferredSize({side, side});
    for (const stage::ControlState state : {Normal, Highlighted, Disabled, Selected}) {
        button.backgroundSprite(state)->setScale(scale);
    }
}

} // namespace

stage::ControlHandler HomeScene::resolveControlSelector(stage::Object* target, std::string_view name) {
    const bool known = isSelf(target) && name == "onPromotionButtonPressed";
    return known ? static_cast<stage::ControlHandler>(&HomeScene::onPromotionButtonPressed) : nullptr;
}

void HomeScene::prepareCrossPromotionQueue() {
    auto promotions = Config::getInstance()->getAppVersion().promotes;
    if (promotions.empty()) {
        promotionQueue_.clear();
        crossPromotionBtn_->setVisible(false);
    }
    for (auto& [id, promotion] : promotions) {
        // An id already in the queue is passed over, so this can run after each download without
        // changing the order or giving a promotion two turns in a round.
        if (promotion.iSReadyForShow() && std::ranges::count(promotionQueue_, id) == 0) {
            promotionQueue_.push_back(id);
        }
    }
}

void HomeScene::prepareCrossPromotionButton() {
    if (promotionQueue_.empty()) {
        crossPromotionBtn_->setVisible(false);
        return;
    }
    // Being static, the count is shared by successive home screens.
    static PerRun<int> promotionTick;
    const bool rests = ++promotionTick.value % TurnsPerRest == 0;
    crossPromotionBtn_->setPosition(rests ? promotionButtonPosition_ + OutOfSight : promotionButtonPosition_);

    // The front id goes to the back, so 4, 7, 9 becomes 7, 9, 4. A resting turn does this too.
    const int id = promotionQueue_.front();
    promotionQueue_.pop_front();
    promotionQueue_.push_back(id);
    crossPromotionBtn_->setTag(id);

    const AppEvent promotion = promotionWith(id);
    // The order of the tests matters: without pictures no path is asked for, and a broken id is
    // not loaded again. A single picture serves for both states.
    const bool shown = !promotion.imgUrls.empty() && !brokenPromotions_.contains(id) &&
                       setPromotionImages(crossPromotionBtn_, promotion.getImgPath(0),
                                          promotion.getImgPath(promotion.imgUrls.size() > 1 ? 1 : 0));
    crossPromotionBtn_->setVisible(shown);
    if (!shown) {
        brokenPromotions_.insert(id);
    }
}

bool HomeScene::setPromotionImages(stage::ControlButton* button, const std::string& normal,
                                   const std::string& pressed) {
    stage::SpriteFrame* normalFrame = loadPicture(normal);
    stage::SpriteFrame* pressedFrame = normalFrame ? loadPicture(pressed) : nullptr;
    if (!pressedFrame) {
        return false;
    }
    // Both frames are in hand before the first is set, so a failed load cannot leave the button
    // half changed.
    button->setBackgroundFrame(stage::ControlState::Normal, normalFrame);
    button->setBackgroundFrame(stage::ControlState::Highlighted, pressedFrame);
    button->setBackgroundFrame(stage::ControlState::Disabled, normalFrame);

    // The pictures are made for the medium package, in which they are 50 points across.
    switch (Config::getInstance()->getResourcesPackage()) {
    case ResourcesPackage::Coarse: sizePictures(*button, 100, 0.5f); break;
    case ResourcesPackage::Medium: break;
    case ResourcesPackage::Fine: sizePictures(*button, 25, 2); break;
    }
    return true;
}

void HomeScene::onPromotionButtonPressed(stage::Object*, stage::ControlEvent) {
    playClick();
    trackPress("Promotion button");
    // The tag is that of the promotion on show, while the front of the queue is already the next
    // one.
    const AppEvent promotion = promotionWith(crossPromotionBtn_->tag());
    if (PlatformAgent::getInstance()->isAppInstalled(promotion.bundleId)) {
        // The action outlasts this method, so it takes its own copy of the package name.
        runAction(
            leaveSoon([package = promotion.bundleId] { PlatformAgent::getInstance()->openApplication(package); }));
    } else {
        runAction(openLinkSoon(promotion.link));
    }
}

void HomeScene::onPromoteImageDownloaded(stage::CustomEvent& event) {
    // An event without an id, or for a promotion that is not ready yet, changes nothing.
    if (const int* id = event.data<int>(); id && Config::getInstance()->isAppPromoteReady(*id)) {
        prepareCrossPromotionQueue();
    }
}

} // namespace vesko
