/*
 * Dims the window behind a panel and catches the touches that reach it. `PanelShade` holds both
 * parts and starts them switched off; the panel must have a parent by the time `attach` is called.
 */
#include "Classes/common/Shade.hpp"

#include "libraries/stage/scene/ColorLayer.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {

stage::Node* createShade() {
    return stage::ColorLayer::create(stage::Color::Black.withAlpha(100));
}

stage::TouchListener* catchStrayTouches(stage::Node* panel, std::function<void()> onTap) {
    auto* listener = stage::TouchListener::create();
    listener->swallows = true;
    listener->onBegan = [](const stage::Touch&, stage::Event&) { return true; };
    if (onTap) {
        listener->onEnded = [onTap = std::move(onTap)](const stage::Touch&, stage::Event&) { onTap(); };
    }
    stage::Director::instance().events().addListener(listener, panel);
    return listener;
}

PanelShade::PanelShade(stage::Node* panel, std::function<void()> onTapOutside)
    : panel_{panel}, layer_{createShade()}, listener_{catchStrayTouches(panel, std::move(onTapOutside))} {
    setVisible(false);
    setCatchesTouches(false);
}

void PanelShade::attach() {
    // The layer goes into the panel's parent, so the window's origin is converted to that parent's
    // space.
    layer_->setPosition(panel_->parent()->toNodeSpace({0, 0}));
    // A panel at z-order 5 gets its layer at 4, just behind it.
    panel_->parent()->addChild(layer_, panel_->zOrder() - 1);
}

} // namespace vesko
