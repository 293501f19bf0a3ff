#pragma once

#include <cmath>

#include "mcts/Node.hpp"

namespace mcts::selection {

/// Picks one of a node's children.
template <class Node>
class SelectionStrategy {
public:
    virtual ~SelectionStrategy() = default;

    virtual Node* select(Node& node) const = 0;
};

/// The way down the tree. Every move is tried once; after that a move scores its average so far, plus a bonus that
/// grows while it is neglected.
template <class Node>
class UpperConfidenceBound final : public SelectionStrategy<Node> {
public:
    explicit UpperConfidenceBound(float explorationConstant) : explorationConstant_{explorationConstant} {}

    Node* select(Node& node) const override {
        if (!node.isExpanded()) {
            return &node.expand();
        }
        if (node.getChildrenCount() == 1) {
            return &node.getChild(0); // Forced moves are common, and not worth a logarithm.
        }
        const float exploration = explorationConstant_ * std::log(static_cast<float>(node.getVisitCount()));
        return detail::findBest(node.getChildren(), [exploration](const Node& child) {
            const float perVisit = 1 / static_cast<float>(child.getVisitCount());
            return child.getReward() * perVisit + std::sqrt(perVisit * exploration);
        });
    }

private:
    float explorationConstant_;
};

/// The tree's answer: the child with the best average. Null without children.
template <class Node>
class SelectMaxChild final : public SelectionStrategy<Node> {
public:
    Node* select(Node& node) const override { return node.selectBestChild(&Node::getWinRate); }
};

} // namespace mcts::selection
