/*
 * Turns a time budget into search settings, and runs a tree search over randomized nodes with
 * them, either directly or as the callback of a computer player.
 */
#include "engine/vesko/Ai.hpp"

#include <cmath>

#include "engine/vesko/RandomizedNodeCreator.hpp"
#include "mcts/Backpropagation.hpp"
#include "mcts/MajorSelection.hpp"
#include "mcts/Selection.hpp"
#include "mcts/TreeBuilder.hpp"

namespace engine::vesko {

Parameter Parameter::forDuration(std::chrono::milliseconds duration) {
    const auto milliseconds = static_cast<double>(duration.count());
    // 1000 ms give 1000^0.35, about 11.2, so 11 trees for each of the 4 tasks. The test keeps a
    // negative time away from `pow`, whose NaN cannot be converted to an integer.
    return {.duration = duration,
            .taskCount = 4,
            .treeCount = milliseconds > 0 ? static_cast<std::uint64_t>(std::pow(milliseconds, 0.35)) : 0,
            .iterationCount = 50000};
}

Action searchMove(const State& state, const Parameter& parameter) {
    using namespace mcts;
    // Must agree with the hash: `==` would also compare the cards and tell apart two plays that
    // hash alike.
    const auto isSameKind = [](const Action& a, const Action& b) { return a.hash() == b.hash(); };
    return make_tree_builder(parallel::MajorSelection<Action>{&Action::hash, isSameKind}, RandomizedNodeCreator{},
                             selection::UpperConfidenceBound<SearchNode>{2.0f},
                             backpropagation::MaximizeRewardDifference<SearchNode, normalizer::ApproxSigmoid>{},
                             selection::SelectMaxChild<SearchNode>{})
        .setDuration(parameter.duration)
        .setIterationCount(parameter.iterationCount)
        .setTaskCount(parameter.taskCount)
        .setTreeCount(parameter.treeCount)
        .computeActions(state, parameter.logger);
}

core::GenericAi<State> createAi(const Parameter& parameter) {
    // Captured by value, because the callback outlives this call.
    return core::GenericAi<State>{[parameter](const State& state) { return searchMove(state, parameter); }};
}

} // namespace engine::vesko
