#include "engine/core/StateLeaf.hpp"

namespace engine::core::detail {

StateLeafBase::~StateLeafBase() {
    // Each step is unlinked before it goes. Left to the destructors, a long history would overflow the stack.
    while (child_.use_count() == 1) {
        child_ = std::exchange(child_->child_, nullptr);
    }
}

void StateLeafBase::setChild(std::shared_ptr<StateLeafBase> child) {
    child->parent_ = shared_from_this();
    child_ = std::move(child);
}

} // namespace engine::core::detail
