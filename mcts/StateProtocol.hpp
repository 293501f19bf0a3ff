#pragma once

#include <vector>

namespace mcts {

/// The most seats that a searched game may have.
inline constexpr unsigned MaxPlayerCount = 6;

namespace detail {

/// What the search asks of a position, apart from its moves.
class StateProtocolBase {
public:
    virtual ~StateProtocolBase() = default;

    virtual bool isTerminal() const = 0;
    /// The seat that made the last move; all bits set before the first one.
    virtual unsigned getLastPlayerIndex() const = 0;
    /// The seat to move.
    virtual unsigned getNextPlayerIndex() const = 0;
    /// At most `MaxPlayerCount`.
    virtual unsigned getPlayerCount() const = 0;
    /// The seat's result in a terminal position. More is better.
    virtual float getReward(unsigned seat) const = 0;
    /// Makes one of the legal moves, each with the same chance.
    virtual void applyRandomAction() = 0;
};

} // namespace detail

/// A position of the game that is searched: a plain value, of which every node keeps its own copy. Unless it is
/// terminal it has a legal move. Playouts call two more operations on the concrete type, so that they pay for no
/// virtual call: `isOver()`, which is `isTerminal()`, and `playRandomMove()`, which is `applyRandomAction()`.
template <class Action>
class StateProtocol : public detail::StateProtocolBase {
public:
    using ActionType = Action;

    virtual const Action& getLastAction() const = 0;
    /// Makes a move for the seat to move.
    virtual void applyAction(const Action& action) = 0;
    /// The legal moves of the seat to move.
    virtual std::vector<Action> getActions() const = 0;
};

} // namespace mcts
