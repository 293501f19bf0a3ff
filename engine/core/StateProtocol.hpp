#pragma once

#include "engine/core/SaveMap.hpp"
#include "engine/core/Seat.hpp"
#include "engine/core/StateEvent.hpp"
#include "mcts/StateProtocol.hpp"

namespace engine::core {

/// A position that can be played at a table as well as searched: it tells what happens in it, and it can be saved.
template <class Action>
class StateProtocol : public mcts::StateProtocol<Action> {
public:
    static_assert(PlayerCount <= mcts::MaxPlayerCount);

    unsigned getPlayerCount() const final { return PlayerCount; }

    using mcts::StateProtocol<Action>::applyAction;
    /// Changes the state just as the form without events does, and appends what happened.
    virtual void applyAction(const Action& action, EventList& events) = 0;

    /// The event that opens a deal; none once a move has been made.
    virtual EventPtr newGameEvent() const = 0;
    /// The event that asks the next seat to move; none once the last move has been made.
    virtual EventPtr nextTurnEvent() const = 0;

    virtual SaveMap save() const = 0;
    /// After false the state is partly read and must not be used.
    virtual bool load(const SaveMap& map) = 0;
};

} // namespace engine::core
