#pragma once

#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {
class NineSlice;
class Sprite;
class Text;
} // namespace stage

namespace vesko {

class MultilingualLabel;
class PlayerProfile;

/// A player's picture, name and money, and the border that marks the seat to move.
class AvatarSprite : public stage::Node, public SceneBinding {
public:
    static AvatarSprite* create() { return stage::make<AvatarSprite>(); }

    /// A profile without a name is the human's.
    void setProfile(const PlayerProfile& profile);
    /// Does nothing unless the scene file says `has_money="true"`.
    void setMoney(long money);
    void showBorder() const;
    void hideBorder() const;

    void onAvatarButtonPressed() {}

    bool assignCustomProperty(stage::Object* target, std::string_view name, const stage::Value& value) override;
    void onNodeLoaded() override;

private:
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;

    stage::Sprite* avatarSprite_ = nullptr;
    MultilingualLabel* nameLabel_ = nullptr;
    stage::NineSlice* borderSprite_ = nullptr;
    stage::Text* moneyLabel_ = nullptr;
    bool hasMoney_ = false;
};

} // namespace vesko
