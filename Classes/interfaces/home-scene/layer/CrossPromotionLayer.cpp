/*
 * Fills and moves a side panel of promotion tiles. Loading the node sets a light sweeping over the
 * tab and lays the tiles out in a scroll view. The tab and a tap on the shade lead to one handler,
 * which slides the panel across the window's edge. When the slide is done, the shown flag is
 * turned and the shade follows it. The shade is attached on entering and detached on leaving.
 */
#include "Classes/interfaces/home-scene/layer/CrossPromotionLayer.hpp"

#include "Classes/common/LightSweep.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/interfaces/home-scene/layer/PromotionButton.hpp"
#include "Classes/services/Reports.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "libraries/stage/scene/DrawNode.hpp"
#include "libraries/stage/widgets/ScrollView.hpp"

namespace vesko {
namespace {

constexpr float SlideSeconds = 0.1f;
/// The gleam keeps off the tab's shadow.
constexpr float ShadowHeight = 3;
/// In heights of a tile.
constexpr float RowPitch = 1.5f;

} // namespace

CrossPromotionLayer* CrossPromotionLayer::openNode() {
    return SceneOpener{}
        .with<stage::ScrollView>("UIScrollView")
        .openNode<CrossPromotionLayer>("home-scene/layers/CrossPromotionLayer");
}

void CrossPromotionLayer::bindMembers(MemberBinder& members) {
    members.bind("activeButton", activeButton_).bind("itemContainerWidget", itemContainerWidget_).bind("arrow", arrow_);
}

void CrossPromotionLayer::bindHandlers(HandlerBinder& handlers) {
    handlers.bindSilent("onActiveButtonPressed", &CrossPromotionLayer::onActiveButtonPressed);
}

void CrossPromotionLayer::onNodeLoaded() {
    prepareActiveButton();
    setupButtons();
}

void CrossPromotionLayer::prepareActiveButton() {
    const auto [width, height] = activeButton_->contentSize();
    auto* face = stage::DrawNode::create();
    face->drawSolidRect({{0, ShadowHeight}, {width, height - ShadowHeight}}, stage::Color::White);
    addLightSweep(activeButton_, face,
                  {.from = {-width, height / 2}, .to = {width, 0}, .seconds = 1.5f, .rotation = 25, .opacity = 210});
}

void CrossPromotionLayer::setupButtons() {
    // The list is filled from its end, so the first of these four lands at the top right and the
    // last at the bottom left.
    updateItemList({
        PromotionButton::createNode("promote_title_selvora", "promote-selvora.png", CrossPromotion::Selvora),
        PromotionButton::createNode("promote_title_tolp", "promote-tolp.png", CrossPromotion::Tolp),
        PromotionButton::createNode("promote_title_varn", "promote-varn.png", CrossPromotion::Varn),
        PromotionButton::createNode("promote_title_drune", "promote-drune.png", CrossPromotion::Drune),
    });
}

void CrossPromotionLayer::updateItemList(const std::vector<stage::Node*>& items) {
    stage::ScrollView& list = *itemContainerWidget_;
    list.removeAllChildren();
    // The old tiles are already gone, so an empty list empties the panel. The return must come
    // before front(), which needs an item.
    if (items.empty()) {
        return;
    }
    const auto [width, height] = items.front()->contentSize();
    list.setInnerSize({width, RowPitch * height * float(items.size() - 1) / 2});

    for (std::size_t place = 0; place < items.size(); ++place) {
        const std::size_t row = place / 2;
        const float column = place % 2 == 0 ? 0.25f : 0.75f;
        stage::Node* item = items[items.size() - 1 - place];
        // Places count upwards from the bottom left, two to a row. With tiles 100 high, the rows
        // stand at heights 50, 200 and 350.
        item->setPosition({column * list.contentSize().width, height / 2 + RowPitch * height * float(row)});
        list.addChild(item);
    }
    list.setBounce(true);
    list.setDirection(stage::ScrollView::Direction::Vertical);
    list.setScrollBarMargin({5, 10});
}

void CrossPromotionLayer::onEnter() {
    Widget::onEnter();
    reportScreen("CrossPromotion layer");

    shade_.attach();
}

void CrossPromotionLayer::onExit() {
    Widget::onExit();
    shade_.detach();
}

void CrossPromotionLayer::resume() {
    Widget::resume();
    reportScreen("Cross promotion layer");
}

void CrossPromotionLayer::onActiveButtonPressed() {
    playClick();
    reportEvent("Cross promotion layer", "Action button");
    // The flag turns only when a slide ends, so a tap during the slide would work out its goal
    // from the old state.
    if (runningActionCount() > 0) {
        return;
    }
    const float edge = stage::Director::instance().windowSize().width;
    // In a window 800 wide, a panel 300 wide moves to x = 500 to open and back to 800 to close.
    const stage::Point goal{shown_ ? edge : edge - contentSize().width, position().y};
    runAction(stage::sequence(
        {stage::easeElasticInOut(stage::moveTo(SlideSeconds, goal)), stage::call([this] { setShown(!shown_); })}));
}

void CrossPromotionLayer::setShown(bool shown) {
    shown_ = shown;
    // Both change together, so a hidden shade does not take taps meant for what lies under it.
    shade_.setVisible(shown);
    shade_.setCatchesTouches(shown);
}

} // namespace vesko
