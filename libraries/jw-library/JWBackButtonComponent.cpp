/*
 * Ties a back key listener to the time that a component spends on its node: onAdd registers it,
 * onRemove takes it away, and key releases in between go to answerBackKey with the stored
 * callback. The two must alternate, which the checks on the listener watch over.
 */
#include "libraries/jw-library/JWBackButtonComponent.hpp"

#include "libraries/jw-library/JWBackKey.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace jw {

BackButtonComponent* BackButtonComponent::create(Callback callback) {
    auto* component = stage::make<BackButtonComponent>();
    return component && component->initWithCallback(std::move(callback)) ? component : nullptr;
}

bool BackButtonComponent::initWithCallback(Callback callback) {
    callback_ = std::move(callback);
    return init();
}

void BackButtonComponent::onAdd() {
    Component::onAdd();
    stage::check(!listener_);
    // Binds the bare pointer, so the listener must be removed before the component ends.
    listener_ = detail::addKeyReleasedListener(owner(), std::bind_front(&BackButtonComponent::onKeyReleased, this));
}

void BackButtonComponent::onRemove() {
    Component::onRemove();
    stage::check(listener_);
    // The exchange empties the member, so that the component can be added again.
    stage::Director::instance().events().removeListener(std::exchange(listener_, nullptr));
}

void BackButtonComponent::onKeyReleased(stage::Key key, stage::Event& event) {
    const stage::Ref<Component> held = this; // The callback may remove the component.
    detail::answerBackKey(owner(), key, event, callback_);
}

} // namespace jw
