#include "libraries/jw-library/JWNodeUtils.hpp"

#include "libraries/stage/scene/Director.hpp"

namespace jw {

void doRecursively(stage::Node* node, const std::function<void(stage::Node*)>& action) {
    // Over a copy, since the action may add and remove children.
    for (stage::Node* child : stage::Node::Children{node->children()}) {
        doRecursively(child, action);
    }
    action(node);
}

void pauseAll(stage::Node* node) {
    doRecursively(node, &stage::Node::pause);
}

void resumeAll(stage::Node* node) {
    doRecursively(node, &stage::Node::resume);
}

stage::Rect getCascadeContentSize(const stage::Node* node, std::size_t depth) {
    stage::Rect bounds = node->contentRect();
    if (depth > 0) {
        for (const stage::Node* child : node->children()) {
            bounds = bounds.united(child->nodeToParent().bounds(getCascadeContentSize(child, depth - 1)));
        }
    }
    return bounds;
}

bool isActuallyVisible(const stage::Node* node) {
    return node && node->isRunning() && node->isVisibleInTree();
}

UniqueListener make_unique_listener(stage::Listener* listener) {
    // The deleter holds the listener, which may lose its node, and with it its place in the dispatcher, before then.
    return {listener, [held = stage::Ref{listener}](stage::Listener* removed) mutable {
                stage::Director::instance().events().removeListener(removed);
                held = nullptr;
            }};
}

} // namespace jw
