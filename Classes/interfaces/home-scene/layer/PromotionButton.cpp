/*
 * Builds a tile that shows another game's icon and translated title. The parameters arrive before
 * the scene's nodes are bound, so they are kept in fields first and put on the label and the
 * sprite once the node has loaded.
 */
#include "Classes/interfaces/home-scene/layer/PromotionButton.hpp"

#include "Classes/common/MultilingualLabel.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace vesko {

PromotionButton* PromotionButton::createNode(const std::string& titleKey, const std::string& icon,
                                             CrossPromotion promotion) {
    return SceneOpener{}.openNode<PromotionButton>("common/PromotionButton", titleKey, icon, promotion);
}

// Gives null if the button cannot be made or its set-up fails, so an override of `initWithParams`
// can refuse by returning false.
PromotionButton* PromotionButton::create(const std::string& titleKey, const std::string& icon,
                                         CrossPromotion promotion) {
    auto* button = stage::make<PromotionButton>();
    return button && button->initWithParams(titleKey, icon, promotion) ? button : nullptr;
}

// Only stores the values: the label and the sprite are still null at this point.
bool PromotionButton::initWithParams(const std::string& titleKey, const std::string& icon, CrossPromotion promotion) {
    titleKey_ = titleKey;
    icon_ = icon;
    promotion_ = promotion;
    return true;
}

void PromotionButton::bindMembers(MemberBinder& members) {
    members.bind("textTitle", textTitle_).bind("spriteIcon", spriteIcon_);
}

// The handler plays the click itself, so it is bound with `bindSilent`.
void PromotionButton::bindHandlers(HandlerBinder& handlers) {
    handlers.bindSilent("onActionButtonPressed", &PromotionButton::onActionButtonPressed);
}

void PromotionButton::onNodeLoaded() {
    textTitle_->setKey(titleKey_);
    spriteIcon_->setFrameName(icon_);
}

} // namespace vesko
