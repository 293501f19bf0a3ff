#pragma once

#include <memory>
#include <utility>

#include "engine/core/StateLeaf.hpp"

namespace engine::core {

namespace detail {

/// The history of a match: a chain of states from an empty root, and the place in it that is current.
class StateTreeBase {
public:
    virtual ~StateTreeBase() = default;

    virtual StateLeafBase* getCurrentLeaf() { return currentLeaf_.lock().get(); }
    virtual const StateLeafBase* getCurrentLeaf() const { return currentLeaf_.lock().get(); }
    /// The leaf must be of this chain.
    void setCurrentLeaf(std::weak_ptr<StateLeafBase> leaf) { currentLeaf_ = std::move(leaf); }

    bool hasState() const { return getCurrentLeaf()->hasState(); }
    /// True also when the step before is the root.
    bool canUndo() const { return getCurrentLeaf()->canUndo(); }
    bool canRedo() const { return getCurrentLeaf()->canRedo(); }

    // These return false, and stay where they are, at an end of the chain.
    bool undo() { return moveTo(getCurrentLeaf()->undo()); }
    bool redo() { return moveTo(getCurrentLeaf()->redo()); }

protected:
    explicit StateTreeBase(std::shared_ptr<StateLeafBase> root) : root_{std::move(root)}, currentLeaf_{root_} {}

private:
    bool moveTo(std::weak_ptr<StateLeafBase> leaf) {
        if (leaf.expired()) {
            return false;
        }
        setCurrentLeaf(std::move(leaf));
        return true;
    }

    std::shared_ptr<StateLeafBase> root_;
    std::weak_ptr<StateLeafBase> currentLeaf_;
};

} // namespace detail

template <class State>
class StateTree final : public detail::StateTreeBase {
public:
    using Leaf = StateLeaf<State>;

    static std::unique_ptr<StateTree> create() { return std::make_unique<StateTree>(); }

    StateTree() : StateTreeBase{Leaf::create()} {}

    Leaf* getCurrentLeaf() override { return static_cast<Leaf*>(StateTreeBase::getCurrentLeaf()); }
    const Leaf* getCurrentLeaf() const override { return static_cast<const Leaf*>(StateTreeBase::getCurrentLeaf()); }
};

} // namespace engine::core
