/*
 * Keeps one back key listener for an object that is no component, and passes key releases through
 * answerBackKey to onBackButtonPressed. Each registration needs its own unregisterListener call.
 */
#include "libraries/jw-library/JWBackButtonListener.hpp"

#include "libraries/jw-library/JWBackKey.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace jw::detail {

void BackButtonListenerBase::registerListener(stage::Node* node) {
    if (!stage::check(!listener_)) {
        // Left behind, the earlier listener could call this object after its end.
        unregisterListener();
    }
    // Holds bare pointers to this object and the node, so unregister before this object ends.
    listener_ = addKeyReleasedListener(node, std::bind_front(&BackButtonListenerBase::onKeyReleased, this, node));
}

void BackButtonListenerBase::unregisterListener() {
    stage::check(listener_);
    stage::Director::instance().events().removeListener(std::exchange(listener_, nullptr));
}

void BackButtonListenerBase::onKeyReleased(stage::Node* node, stage::Key key, stage::Event& event) {
    answerBackKey(node, key, event, [this] { onBackButtonPressed(); });
}

} // namespace jw::detail
