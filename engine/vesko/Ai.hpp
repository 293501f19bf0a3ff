#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/GenericAi.hpp"
#include "engine/vesko/State.hpp"
#include "mcts/Tree.hpp"

namespace engine::vesko {

/// The settings of one search.
struct Parameter {
    /// What a computer seat uses for a move of this time. More time goes partly into more guesses at the hidden cards,
    /// and partly into deeper trees.
    static Parameter forDuration(std::chrono::milliseconds duration);

    std::chrono::milliseconds duration{};
    /// The tasks that run in parallel.
    std::uint64_t taskCount = 0;
    /// The trees that each task grows in turn.
    std::uint64_t treeCount = 0;
    /// The cap of one tree, which bounds its memory.
    std::uint64_t iterationCount = 0;
    mcts::Logger logger;
};

/// The computer's move for the seat to move, in a consistent state that is not over. Blocks for the search's duration.
Action searchMove(const State& state, const Parameter& parameter);

/// A computer player that runs `searchMove` in the background.
core::GenericAi<State> createAi(const Parameter& parameter);

} // namespace engine::vesko
