#pragma once

#include "engine/core/StateEvent.hpp"

namespace engine::core {

namespace detail {

class StateCommandProtocolBase {
public:
    virtual ~StateCommandProtocolBase() = default;
};

} // namespace detail

/// One change of the game. The current state is null before the first command.
template <class State>
class StateCommandProtocol : public detail::StateCommandProtocolBase {
public:
    /// Returns the next state, and appends the events that tell of the change.
    virtual State process(const State* current, EventList& events) const = 0;
    /// Whether the command makes sense now. Only advice: processing does not ask.
    virtual bool canProcess(const State* current) const = 0;
};

} // namespace engine::core
