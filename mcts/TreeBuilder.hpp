#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <utility>
#include <vector>

#include "mcts/Tree.hpp"

namespace mcts {

/// A whole search: parallel tasks each grow several trees in turn, each from a root of its own, and the trees vote.
///
/// The tasks only read the builder and the state, and no node is seen by two threads, so nothing is locked.
template <class Parallel, class Creator, class Selection, class Backpropagation, class FinalSelection>
class TreeBuilder {
public:
    using Node = typename Creator::NodeType;
    using State = typename Node::StateType;
    using Action = typename Node::ActionType;

    TreeBuilder(Parallel parallel, Creator creator, Selection selection, Backpropagation backpropagation,
                FinalSelection finalSelection)
        : parallel_{std::move(parallel)}, creator_{std::move(creator)}, selection_{std::move(selection)},
          backpropagation_{std::move(backpropagation)}, finalSelection_{std::move(finalSelection)} {}

    TreeBuilder& setParallelPolicy(Parallel parallel) { return set(parallel_, std::move(parallel)); }
    /// The time of the whole search, which a task shares equally among its trees.
    TreeBuilder& setDuration(std::chrono::milliseconds duration) { return set(duration_, duration); }
    /// The cap of one tree; at least 1.
    TreeBuilder& setIterationCount(std::uint64_t count) { return set(iterationCount_, count); }
    /// At least 1. A single task runs on the calling thread.
    TreeBuilder& setTaskCount(std::uint64_t count) { return set(taskCount_, count); }
    /// The trees of each task; 0 counts as 1.
    TreeBuilder& setTreeCount(std::uint64_t count) { return set(treeCount_, count); }

    /// A move for the seat to move in a state that is not terminal. Throws what a task threw.
    Action computeActions(const State& state, const Logger& logger) const {
        const auto start = Clock::now();
        const auto launch = taskCount_ == 1 ? std::launch::deferred : std::launch::async;
        std::vector<std::future<std::vector<Action>>> tasks;
        for (std::uint64_t task = 0; task < taskCount_; ++task) {
            tasks.push_back(std::async(launch, [&] { return growTrees(state, logger, start); }));
        }

        std::vector<Action> answers;
        answers.reserve(taskCount_ * treesPerTask());
        for (auto& task : tasks) {
            const auto found = task.get();
            answers.insert(answers.end(), found.begin(), found.end());
        }
        return parallel_.choose(answers);
    }

private:
    using Clock = std::chrono::steady_clock;

    std::vector<Action> growTrees(const State& state, const Logger& logger, Clock::time_point start) const {
        std::vector<Action> answers;
        for (std::int64_t treesLeft = treesPerTask(); treesLeft > 0; --treesLeft) {
            // Freeing a tree and waiting for a core take time too. The trees still to come make up for it.
            const auto timeLeft = duration_ - std::chrono::floor<std::chrono::milliseconds>(Clock::now() - start);
            const auto budget = std::min(duration_ / treesPerTask(), timeLeft / treesLeft);
            const Tree<Node, Selection, Backpropagation, FinalSelection> tree{iterationCount_, budget, selection_,
                                                                              backpropagation_, finalSelection_};
            answers.push_back(tree.computeAction(creator_.createNode(state), logger));
        }
        return answers;
    }

    std::int64_t treesPerTask() const { return std::max<std::int64_t>(static_cast<std::int64_t>(treeCount_), 1); }

    template <class T>
    TreeBuilder& set(T& setting, T value) {
        setting = std::move(value);
        return *this;
    }

    Parallel parallel_;
    Creator creator_;
    Selection selection_;
    Backpropagation backpropagation_;
    FinalSelection finalSelection_;
    std::chrono::milliseconds duration_{};
    std::uint64_t iterationCount_ = 0;
    std::uint64_t taskCount_ = 0;
    std::uint64_t treeCount_ = 0;
};

/// Puts a search together from its policies: the vote, the making of a root, the way down a tree, the crediting of a
/// result, and the choice of a tree's answer.
auto make_tree_builder(auto parallel, auto creator, auto selection, auto backpropagation, auto finalSelection) {
    return TreeBuilder{std::move(parallel), std::move(creator), std::move(selection), std::move(backpropagation),
                       std::move(finalSelection)};
}

} // namespace mcts
