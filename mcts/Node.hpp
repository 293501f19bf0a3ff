#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "mcts/NodeBase.hpp"
#include "mcts/Random.hpp"

namespace mcts {

namespace detail {

/// The first of the nodes with the highest score; null if none scores above the lowest float.
template <class Node>
Node* findBest(std::span<Node> nodes, const auto& score) {
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::lowest();
    for (Node& node : nodes) {
        if (const float value = score(std::as_const(node)); value > bestScore) {
            best = &node;
            bestScore = value;
        }
    }
    return best;
}

} // namespace detail

/// A position in the search tree. It owns its children, which lie in one block and never move while the tree grows.
template <class State>
class Node final : public detail::NodeBase {
public:
    using StateType = State;
    using ActionType = typename State::ActionType;
    using Score = std::function<float(const Node&)>;

    /// A root.
    explicit Node(const State& state)
        : NodeBase{nullptr, state.getLastPlayerIndex()}, action_{state.getLastAction()}, state_{state} {}

    /// The position that the move makes of the parent's.
    Node(Node& parent, const ActionType& action)
        : NodeBase{&parent, parent.state_.getNextPlayerIndex()}, action_{action}, state_{parent.state_} {
        state_.applyAction(action);
    }

    Node(Node&& other) noexcept
        : NodeBase{other}, action_{std::move(other.action_)}, state_{std::move(other.state_)},
          actions_{std::move(other.actions_)}, children_{std::move(other.children_)} {
        for (Node& child : children_) {
            child.parent_ = this;
        }
    }

    Node* getParent() override { return static_cast<Node*>(parent_); }
    const Node* getParent() const override { return static_cast<const Node*>(parent_); }
    const ActionType& getAction() const override { return action_; }
    const State& getState() const override { return state_; }

    bool isExpanded() const override { return !children_.empty() && children_.size() == actions_.size(); }

    /// The moves are tried in a random order.
    Node& expand() override {
        if (actions_.empty()) {
            actions_ = state_.getActions();
            children_.reserve(actions_.size());
            if (actions_.size() > 1) {
                thread_local auto random = makeSeededEngine<std::mt19937>();
                std::shuffle(actions_.begin(), actions_.end(), random);
            }
        }
        return children_.emplace_back(*this, actions_.at(children_.size()));
    }

    std::span<Node> getChildren() { return children_; }
    std::size_t getChildrenCount() const override { return children_.size(); }
    Node& getChild(std::size_t index) override { return children_.at(index); }
    const Node& getChild(std::size_t index) const override { return children_.at(index); }

    /// The first child with the highest score; null without children.
    Node* selectBestChild(const Score& score) { return detail::findBest<Node>(children_, score); }
    const Node* selectBestChild(const Score& score) const { return detail::findBest<const Node>(children_, score); }

private:
    ActionType action_;
    State state_;
    /// The legal moves, in the order in which they get their children. Empty until the first expansion.
    std::vector<ActionType> actions_;
    std::vector<Node> children_;
};

/// Makes the root of each tree. In a game of hidden information, this is where the hidden part is guessed.
template <class Node>
class NodeCreator {
public:
    using NodeType = Node;

    virtual ~NodeCreator() = default;

    /// Called from several threads at once.
    virtual Node createNode(const typename Node::StateType& state) const = 0;
};

} // namespace mcts
