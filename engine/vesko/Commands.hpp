#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/core/StateCommandProtocol.hpp"
#include "engine/vesko/State.hpp"
#include "engine/vesko/StateBuilder.hpp"

namespace engine::vesko {

using Command = core::StateCommandProtocol<State>;

/// The state that an operation cannot do without. Throws `std::logic_error` for null.
const State& requireState(const State* state);

} // namespace engine::vesko

// Every way in which the table changes the game. A command that reads the current state throws `std::logic_error` when
// there is none.
namespace engine::vesko::command {

/// The first deal of a match, which an instant win may end at once.
class NewGame final : public Command {
public:
    explicit NewGame(StateBuilder builder) : builder_{std::move(builder)} {}

    State process(const State* current, EventList& events) const override;
    bool canProcess(const State* current) const override { return current == nullptr; }

private:
    StateBuilder builder_;
};

/// The next deal. All that it keeps of the finished one is who leads.
class ContinueGame final : public Command {
public:
    explicit ContinueGame(State finished) : finished_{std::move(finished)} {}

    State process(const State* current, EventList& events) const override;
    bool canProcess(const State* current) const override { return current != nullptr; }

private:
    State finished_;
};

/// Replaces the state, and has the table drawn again from it.
class LoadGame final : public Command {
public:
    explicit LoadGame(State state) : state_{std::move(state)} {}

    State process(const State* current, EventList& events) const override;
    bool canProcess(const State* current) const override { return current == nullptr; }

private:
    State state_;
};

/// A move of the seat to move. Whoever sends it must know that it is legal.
class Move : public Command {
public:
    explicit Move(const Action& action) : action_{action} {}

    State process(const State* current, EventList& events) const override;
    bool canProcess(const State* current) const override { return current != nullptr; }

private:
    Action action_;
};

template <Action::Type Type>
class MoveOf final : public Move {
public:
    explicit MoveOf(Card card) : Move{Action{Type, card}} {}
};

using Play = MoveOf<Action::Type::Play>;
using Thiep = MoveOf<Action::Type::Thiep>;
using Trung = MoveOf<Action::Type::Trung>;
using XoBai = MoveOf<Action::Type::Xo>;

/// Replaces the hands that were set, and ends the deal if one of them now wins at once.
class AssignCollection final : public Command {
public:
    void setFirstMatch(bool firstMatch) { firstMatch_ = firstMatch; }
    /// Of equal instant wins, the one nearest after this seat wins.
    void setFirstPlayerIndex(unsigned seat) { firstPlayerIndex_ = seat; }
    void setCollection(unsigned seat, CardCollection hand) { hands_.at(seat) = hand; }

    State process(const State* current, EventList& events) const override;
    bool canProcess(const State*) const override { return true; }

private:
    bool firstMatch_ = false;
    unsigned firstPlayerIndex_ = 0;
    std::array<std::optional<CardCollection>, PlayerCount> hands_;
};

} // namespace engine::vesko::command
