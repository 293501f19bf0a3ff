#pragma once

#include <string>

#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace stage {
class Sprite;
}

namespace vesko {

class MultilingualLabel;

/// The maker's other games.
enum class CrossPromotion { Tolp = 0, Selvora = 1, Drune = 2, Varn = 3 };

/// A tile of the `CrossPromotionLayer`: the icon and the name of another game.
class PromotionButton : public stage::Widget, public SceneBinding {
public:
    static PromotionButton* createNode(const std::string& titleKey, const std::string& icon, CrossPromotion promotion);
    static PromotionButton* create(const std::string& titleKey, const std::string& icon, CrossPromotion promotion);

    virtual bool initWithParams(const std::string& titleKey, const std::string& icon, CrossPromotion promotion);

    CrossPromotion getPromotion() const { return promotion_; }

    /// The games have no pages to lead to, so a press only clicks.
    void onActionButtonPressed() { playClick(); }

private:
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;
    void onNodeLoaded() override;

    std::string titleKey_;
    std::string icon_;
    CrossPromotion promotion_ = CrossPromotion::Tolp;

    MultilingualLabel* textTitle_ = nullptr;
    stage::Sprite* spriteIcon_ = nullptr;
};

} // namespace vesko
