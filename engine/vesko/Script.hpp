#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "engine/vesko/State.hpp"

namespace engine::vesko {

/// Takes the chance out of a match for as long as it lives, whoever makes the controller: the seam by which tests reach
/// a given ending, in the same frames on every run. The game itself never makes one. Main thread only.
class Script {
public:
    /// The newest script that is alive, or null.
    static Script* current() { return current_; }

    Script() : outer_{std::exchange(current_, this)} {}
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    ~Script() { current_ = outer_; }

    /// The hands of the coming deals. Each is used once; after the last the deck is shuffled again.
    std::deque<Hands> deals;
    /// Answers at once in place of the computer players' search. Empty it to let them search.
    std::function<Action(const State&)> chooseMove = [](const State& state) { return state.getActions().front(); };

private:
    static inline Script* current_ = nullptr;
    Script* outer_;
};

} // namespace engine::vesko
