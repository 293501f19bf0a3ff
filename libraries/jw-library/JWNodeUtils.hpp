#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "libraries/stage/scene/Node.hpp"

namespace jw {

/// Calls `action` for every node of the subtree, children before their parent. Protected children are not reached.
void doRecursively(stage::Node* node, const std::function<void(stage::Node*)>& action);

/// `doRecursively(node, &stage::Node::setOpacity, 128)`
template <class Result, class... Parameters, class... Arguments>
void doRecursively(stage::Node* node, Result (stage::Node::*member)(Parameters...), const Arguments&... arguments) {
    doRecursively(node, [&](stage::Node* each) { (each->*member)(arguments...); });
}

void pauseAll(stage::Node* node);
void resumeAll(stage::Node* node);

/// The bounds, in the node's own space, of its content and of its descendants' down to `depth` generations.
stage::Rect getCascadeContentSize(const stage::Node* node, std::size_t depth);

/// Whether the node is on the stage, and neither it nor an ancestor is hidden.
bool isActuallyVisible(const stage::Node* node);

using UniqueListener = std::unique_ptr<stage::Listener, std::function<void(stage::Listener*)>>;

/// A handle that removes `listener` from the event dispatcher when it goes. Adding it is up to the caller.
UniqueListener make_unique_listener(stage::Listener* listener);

} // namespace jw
