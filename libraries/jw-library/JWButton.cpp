/*
 * Keeps a button's pictures in one container and scales that container as the press state changes.
 * `initRenderers` builds the container and the node that runs the zoom; `showPressState` then
 * picks the picture, its saturation and the scale. Each touch handler opens a `TouchScope` around
 * the base handler, so a callback set through `listenTo` can be given the touch and event, which
 * the base listener's arguments leave out.
 */
#include "libraries/jw-library/JWButton.hpp"

#include <limits>
#include <source_location>
#include <utility>

#include "libraries/jw-library/JWDialogComponent.hpp"
#include "libraries/jw-library/JWScale9SpriteWithHsv.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/base/Log.hpp"

namespace jw::detail {

using stage::PressState;

/// Makes a touch the button's current one, and keeps the button alive, for the time of one handler.
class ButtonEx::TouchScope {
public:
    TouchScope(ButtonEx* button, const stage::Touch& touch, stage::Event& event,
               std::source_location handler = std::source_location::current())
        : button_{button} {
        // `exchange` returns the old pointer, so these checks catch a touch handler entered while
        // another still runs. The default argument is evaluated at the caller, so the location
        // names that handler.
        stage::check(!std::exchange(button->currentTouch_, &touch), handler);
        stage::check(!std::exchange(button->currentEvent_, &event), handler);
    }

    ~TouchScope() {
        button_->currentTouch_ = nullptr;
        button_->currentEvent_ = nullptr;
    }

private:
    // A callback may drop the last other reference; this one is released only after the destructor
    // body has cleared both pointers.
    stage::Ref<ButtonEx> button_;
};

ButtonEx* ButtonEx::create() {
    return stage::make<ButtonEx>();
}

ButtonEx* ButtonEx::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                           stage::TextureSource source) {
    ButtonEx* button = create();
    if (button) {
        button->loadTextures(normal, pressed, disabled, source);
        button->setNineSliced(true);
    }
    return button;
}

const ButtonEx::HitTester& ButtonEx::getDefaultHitTester() {
    static const HitTester tester = [](const stage::Touch& touch, const stage::Button* button) {
        return button->containsWorldPoint(touch.location);
    };
    return tester;
}

void ButtonEx::initRenderers() {
    container_ = Widget::create();
    // Touches that land on the container must still reach the button itself.
    container_->setSwallowTouches(false);
    container_->setNormalizedPosition(stage::Middle);
    container_->setNormalizedSize(stage::Point{1, 1});
    addProtectedChild(container_, std::numeric_limits<int>::min());
    setChildHolder(container_);

    addRenderers(*container_, []() -> stage::NineSlice* { return Scale9SpriteWithHsv::create(); });

    // The zoom runs on this invisible node but targets `container_`, so it has an action list and
    // a dialog component of its own.
    actionNode_ = Node::create();
    actionNode_->setVisible(false);
    actionNode_->addComponent(dialog::DialogComponent::create());
    container_->addProtectedChild(actionNode_);
}

Scale9SpriteWithHsv* ButtonEx::hsvRenderer(PressState state) const {
    return static_cast<Scale9SpriteWithHsv*>(renderer(state));
}

void ButtonEx::setSaturation(float saturation) {
    if (std::exchange(saturation_, saturation) == saturation) {
        return;
    }
    // While the button is not bright, the normal picture may be standing in as the grey disabled
    // one. The stored value is applied when `showPressState` next shows a state that is not
    // disabled.
    if (isBright()) {
        getRendererNormal()->setSaturation(saturation);
    }
    getRendererClicked()->setSaturation(saturation);
}

void ButtonEx::setBrightness(float brightness) {
    if (std::exchange(brightness_, brightness) != brightness) {
        getRendererNormal()->setBrightness(brightness);
        getRendererClicked()->setBrightness(brightness);
    }
}

void ButtonEx::pressedStateBrightness(float brightness) {
    getRendererClicked()->setBrightness(brightness);
}

void ButtonEx::showPressState(PressState state) {
    const bool disabled = state == PressState::Disabled;
    // Without a disabled picture the normal renderer is the one shown, so it is greyed here and
    // gets `saturation_` back in the other states.
    if (showRenderer(state) == getRendererNormal()) {
        getRendererNormal()->setSaturation(disabled ? 0 : saturation_);
    }

    // An unfinished zoom would go on changing the scale against the one set below.
    actionNode_->stopAllActions();
    if (isPressedActionEnabled() && !disabled) {
        actionNode_->runAction(stage::targeted(container_, stage::scaleTo(zoomingDuration_, zoomIn(state))));
    } else {
        container_->setScale(zoomIn(state));
    }
}

void ButtonEx::updateTexture() {
    if (needsAdapting(pressState())) {
        showPressState(pressState());
    }
}

void ButtonEx::adaptRenderers() {
    updateTexture();
    Button::adaptRenderers();
}

bool ButtonEx::onTouchBegan(const stage::Touch& touch, stage::Event& event) {
    const TouchScope scope{this, touch, event};
    return Button::onTouchBegan(touch, event);
}

void ButtonEx::onTouchMoved(const stage::Touch& touch, stage::Event& event) {
    // A move that goes nowhere is dropped before the base class or a callback sees it.
    if (touch.delta() != stage::Point{}) {
        const TouchScope scope{this, touch, event};
        Button::onTouchMoved(touch, event);
    }
}

void ButtonEx::onTouchEnded(const stage::Touch& touch, stage::Event& event) {
    const TouchScope scope{this, touch, event};
    Button::onTouchEnded(touch, event);
}

void ButtonEx::listenTo(stage::TouchPhase wanted, TouchCallback callback) {
    // By the sender, not by `this`: a clone shares the listener.
    setTouchEventListener([wanted, callback = std::move(callback)](Object* sender, stage::TouchPhase phase) {
        const auto* button = static_cast<ButtonEx*>(sender);
        // `currentTouch_` is null outside the three overridden handlers, so a phase reported from
        // elsewhere is ignored.
        if (phase == wanted && callback && button->currentTouch_) {
            callback(*button->currentTouch_, *button->currentEvent_);
        }
    });
}

void ButtonEx::copySpecialProperties(const Widget& model) {
    if (const auto* button = dynamic_cast<const ButtonEx*>(&model)) {
        Button::copySpecialProperties(model);
        zoomingDuration_ = button->zoomingDuration_;
    }
}

} // namespace jw::detail
