#pragma once

namespace engine::vesko {

class State;

/// Whether a deal of six cards to each seat, and then legal moves and edits of the hands that keep their sizes while
/// the deal goes on, can have led to `state`: the test for a state that comes from outside. If so it is over, with the
/// points of its ending, or can be played to its end.
bool isReachable(const State& state);

} // namespace engine::vesko
