#pragma once

#include <memory>
#include <utility>

#include "engine/core/StateCommandProtocol.hpp"
#include "mcts/StateProtocol.hpp"

namespace engine::core {

namespace detail {

/// One step of the history. It owns the step after it, and with that all the rest.
class StateLeafBase : public std::enable_shared_from_this<StateLeafBase> {
public:
    virtual ~StateLeafBase();

    /// False only for the root.
    virtual bool hasState() const = 0;
    virtual const mcts::detail::StateProtocolBase* getState() const = 0;

    bool canUndo() const { return !parent_.expired(); }
    bool canRedo() const { return child_ != nullptr; }
    /// The step before.
    std::weak_ptr<StateLeafBase> undo() const { return parent_; }
    /// The step after.
    std::weak_ptr<StateLeafBase> redo() const { return child_; }

protected:
    /// Drops the steps that came after this one.
    void setChild(std::shared_ptr<StateLeafBase> child);

private:
    std::weak_ptr<StateLeafBase> parent_;
    std::shared_ptr<StateLeafBase> child_;
};

} // namespace detail

template <class State>
class StateLeaf final : public detail::StateLeafBase {
public:
    /// A root, which has no state.
    static std::shared_ptr<StateLeaf> create() { return std::shared_ptr<StateLeaf>{new StateLeaf}; }

    static std::shared_ptr<StateLeaf> create(const State& state) {
        auto leaf = create();
        leaf->state_ = std::make_unique<State>(state);
        return leaf;
    }

    bool hasState() const override { return state_ != nullptr; }
    const State* getState() const override { return state_.get(); }
    State* getState() { return state_.get(); }

    /// Makes the command's result the step after this one, in place of whatever an undo had left there.
    std::shared_ptr<StateLeaf> processCommand(const StateCommandProtocol<State>& command, EventList& events) {
        auto next = create(command.process(getState(), events));
        setChild(next);
        return next;
    }

private:
    StateLeaf() = default;

    std::unique_ptr<State> state_;
};

} // namespace engine::core
