/*
 * Measures a subtree by recursion through the virtual child accessors.
 */
#include "mcts/NodeBase.hpp"

#include <algorithm>

namespace mcts::detail {

std::size_t NodeBase::getTotalChildrenCount() const {
    // Counts the node itself, so a leaf gives 1 and a node with two leaves 3.
    std::size_t total = 1;
    for (std::size_t index = getChildrenCount(); index-- > 0;) {
        total += getChild(index).getTotalChildrenCount();
    }
    return total;
}

std::size_t NodeBase::getMaxChildrenCount() const {
    std::size_t widest = getChildrenCount();
    for (std::size_t index = getChildrenCount(); index-- > 0;) {
        widest = std::max(widest, getChild(index).getMaxChildrenCount());
    }
    return widest;
}

} // namespace mcts::detail
