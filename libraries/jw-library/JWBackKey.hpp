#pragma once

#include "libraries/stage/scene/Listener.hpp"

namespace jw::detail {

/// Adds a listener with the scene-graph priority of `node`, which passes on every key that is released.
stage::KeyListener* addKeyReleasedListener(stage::Node* node, std::function<void(stage::Key, stage::Event&)> handler);

/// Calls `react` and stops the event, if the key is the back key and `node` is running.
void answerBackKey(stage::Node* node, stage::Key key, stage::Event& event, const std::function<void()>& react);

} // namespace jw::detail
