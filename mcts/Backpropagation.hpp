#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "mcts/StateProtocol.hpp"

namespace mcts::normalizer {

/// Squeezes any difference into the range from 0 to 1: level is 0.5, one ahead 0.75, one behind 0.25.
struct ApproxSigmoid {
    float normalize(float difference) const { return (difference / (std::abs(difference) + 1) + 1) * 0.5f; }
};

} // namespace mcts::normalizer

namespace mcts::backpropagation {

/// Credits the end of a playout to the nodes from its leaf up to the root.
template <class Node, class Normalizer>
class BackpropagationStrategy : public Normalizer {
public:
    virtual ~BackpropagationStrategy() = default;

    virtual void update(Node& leaf, const typename Node::StateType& finalState) const = 0;
};

/// Credits each move with how far its seat ended ahead of the best of the others.
template <class Node, class Normalizer>
class MaximizeRewardDifference final : public BackpropagationStrategy<Node, Normalizer> {
public:
    void update(Node& leaf, const typename Node::StateType& finalState) const override {
        const auto values = evaluate(finalState);
        Node* node = &leaf;
        for (; !node->isRoot(); node = node->getParent()) {
            node->addReward(values[node->getPlayerIndex()]);
            node->increaseVisitCount();
        }
        // Nobody chose the root, so it earns nothing.
        node->increaseVisitCount();
    }

private:
    std::array<float, MaxPlayerCount> evaluate(const typename Node::StateType& state) const {
        // The best of the others is the best of all, except for the best seat itself, for which it is the second best.
        float best = std::numeric_limits<float>::lowest();
        float second = best;
        for (unsigned seat = 0; seat < state.getPlayerCount(); ++seat) {
            const float reward = state.getReward(seat);
            second = std::max(second, std::min(best, reward));
            best = std::max(best, reward);
        }

        std::array<float, MaxPlayerCount> values{};
        for (unsigned seat = 0; seat < state.getPlayerCount(); ++seat) {
            const float reward = state.getReward(seat);
            values.at(seat) = this->normalize(reward - (reward == best ? second : best));
        }
        return values;
    }
};

} // namespace mcts::backpropagation
