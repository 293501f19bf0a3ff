/*
 * Joins node-bound key listeners to the back key: one function registers a handler for released
 * keys, the other filters them and consumes the event after reacting.
 */
#include "libraries/jw-library/JWBackKey.hpp"

#include "libraries/stage/scene/Director.hpp"

namespace jw::detail {

stage::KeyListener* addKeyReleasedListener(stage::Node* node, std::function<void(stage::Key, stage::Event&)> handler) {
    auto* listener = stage::KeyListener::create();
    listener->onReleased = std::move(handler);
    stage::Director::instance().events().addListener(listener, node);
    return listener;
}

void answerBackKey(stage::Node* node, stage::Key key, stage::Event& event, const std::function<void()>& react) {
    // A null or stopped node leaves the event to travel on.
    if (key == stage::Key::Back && node && node->isRunning()) {
        react();
        event.stopPropagation();
    }
}

} // namespace jw::detail
