/*
 * Shows a player through nodes that bindMembers ties to scene names. The scene's has_money
 * property sets a flag, and setMoney writes an amount only if that flag is set and a money label
 * is bound. Loading clears the label and hides the border until later calls fill them in.
 */
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.hpp"

#include "Classes/Money.hpp"
#include "Classes/common/MultilingualLabel.hpp"
#include "Classes/components/PlayerProfile.hpp"
#include "libraries/stage/base/Value.hpp"
#include "libraries/stage/scene/NineSlice.hpp"

namespace vesko {

void AvatarSprite::bindMembers(MemberBinder& members) {
    members.bind("avatarSprite", avatarSprite_)
        .bind("nameLabel", nameLabel_)
        .bind("borderSprite", borderSprite_)
        .bind("moneyLabel", moneyLabel_);
}

void AvatarSprite::bindHandlers(HandlerBinder& handlers) {
    handlers.bindSilent("onAvatarButtonPressed", &AvatarSprite::onAvatarButtonPressed);
}

bool AvatarSprite::assignCustomProperty(stage::Object* target, std::string_view name, const stage::Value& value) {
    if (!isSelf(target) || name != "has_money") {
        return false;
    }
    hasMoney_ = value.toBool();
    return true;
}

void AvatarSprite::onNodeLoaded() {
    // The money label may be null, here and in setMoney. The border is used unchecked, so it must
    // be bound before loading ends.
    if (moneyLabel_) {
        moneyLabel_->setString("");
    }
    hideBorder();
}

void AvatarSprite::setProfile(const PlayerProfile& profile) {
    avatarSprite_->setFrameName(profile.getSpriteFrameName());
    avatarSprite_->setVisible(true);
    // An empty name selects the fixed key for "me"; other names are looked up through the profile.
    nameLabel_->setKey(profile.getName().empty() ? "player_name_me" : getMultilingualNameKey(profile));
    nameLabel_->setVisible(true);
}

void AvatarSprite::setMoney(long money) {
    if (hasMoney_ && moneyLabel_) {
        moneyLabel_->setString(formatMoney(money));
    }
}

void AvatarSprite::showBorder() const {
    borderSprite_->setVisible(true);
}

void AvatarSprite::hideBorder() const {
    borderSprite_->setVisible(false);
}

} // namespace vesko
