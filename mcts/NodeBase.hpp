#pragma once

#include <cstddef>

#include "mcts/ActionProtocol.hpp"
#include "mcts/StateProtocol.hpp"

namespace mcts::detail {

/// The part of a tree node that is the same for every game: its place in the tree and its statistics.
class NodeBase {
public:
    virtual ~NodeBase() = default;

    virtual NodeBase* getParent() { return parent_; }
    virtual const NodeBase* getParent() const { return parent_; }
    /// The move that led here.
    virtual const ActionProtocol& getAction() const = 0;
    /// The position after that move.
    virtual const StateProtocolBase& getState() const = 0;
    /// Whether every legal move has its child.
    virtual bool isExpanded() const = 0;
    /// Adds the child of one more move. Throws `std::out_of_range` when there is none.
    virtual NodeBase& expand() = 0;
    virtual std::size_t getChildrenCount() const = 0;
    // These throw `std::out_of_range` past the last child.
    virtual NodeBase& getChild(std::size_t index) = 0;
    virtual const NodeBase& getChild(std::size_t index) const = 0;

    bool isRoot() const { return parent_ == nullptr; }
    bool isTerminal() const { return getState().isTerminal(); }

    /// The seat that made the move that led here. The reward is that seat's.
    unsigned getPlayerIndex() const { return playerIndex_; }

    float getReward() const { return reward_; }
    void addReward(float value) { reward_ += value; }
    unsigned getVisitCount() const { return visitCount_; }
    void increaseVisitCount() { ++visitCount_; }
    /// The reward for each visit.
    float getWinRate() const { return visitCount_ == 0 ? 0 : reward_ / static_cast<float>(visitCount_); }

    /// The size of this subtree, this node included.
    std::size_t getTotalChildrenCount() const;
    /// The widest branching in this subtree.
    std::size_t getMaxChildrenCount() const;

protected:
    NodeBase(NodeBase* parent, unsigned playerIndex) : parent_{parent}, playerIndex_{playerIndex} {}
    NodeBase(const NodeBase&) = default;

    NodeBase* parent_;

private:
    unsigned playerIndex_;
    unsigned visitCount_ = 0;
    float reward_ = 0;
};

} // namespace mcts::detail
