#pragma once

#include <vector>

#include "Classes/common/SceneBinding.hpp"
#include "Classes/common/Shade.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace stage {
class Button;
class ScrollView;
class Sprite;
} // namespace stage

namespace vesko {

/// A panel of the maker's other games, which waits beyond the right edge of the window with only its tab showing.
/// Add it to a parent as large as the window, two z-orders above what it is to shade. No screen has one at present.
class CrossPromotionLayer : public stage::Widget, public SceneBinding {
public:
    static CrossPromotionLayer* openNode();
    static CrossPromotionLayer* create() { return stage::make<CrossPromotionLayer>(); }

    /// Slides the panel in or out, unless it is on its way. A tap outside the open panel does the same.
    void onActiveButtonPressed();

    /// Replaces the tiles. They are of one size and stand two in a row, the last one at the bottom left.
    void updateItemList(const std::vector<stage::Node*>& items);

    void onEnter() override;
    void onExit() override;
    void resume() override;

private:
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;
    void onNodeLoaded() override;

    /// Has a gleam sweep over the tab again and again.
    void prepareActiveButton();
    void setupButtons();
    void setShown(bool shown);

    stage::Button* activeButton_ = nullptr;
    stage::ScrollView* itemContainerWidget_ = nullptr;
    stage::Sprite* arrow_ = nullptr;

    bool shown_ = false;
    PanelShade shade_{this, [this] { onActiveButtonPressed(); }};
};

} // namespace vesko
