#pragma once

#include "engine/vesko/State.hpp"
#include "mcts/Node.hpp"

namespace engine::vesko {

using SearchNode = mcts::Node<State>;

/// Keeps a computer player from seeing the other hands: each of its trees starts from a guess, in which the cards of
/// the other seats are dealt among them again.
class RandomizedNodeCreator final : public mcts::NodeCreator<SearchNode> {
public:
    SearchNode createNode(const State& state) const override;
};

} // namespace engine::vesko
