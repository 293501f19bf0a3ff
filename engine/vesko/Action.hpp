#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/vesko/Cards.hpp"
#include "mcts/ActionProtocol.hpp"

namespace engine::vesko {

/// A move: one card, and the way it is put down.
class Action final : public mcts::ActionProtocol {
public:
    enum class Type : std::uint32_t {
        /// No move.
        Null,
        /// Face up, in rounds 1 to 4.
        Play,
        /// Thiep: folded face down, in rounds 1 to 4.
        Thiep,
        /// Trung: the showdown card of round 5.
        Trung,
        /// Xo: the last card, shown in round 6.
        Xo,
    };

    static Action createNullAction() { return {}; }
    static Action createPlayAction(Card card) { return {Type::Play, card}; }
    static Action createThiepAction(Card card) { return {Type::Thiep, card}; }
    static Action createTrungAction(Card card) { return {Type::Trung, card}; }
    static Action createXoAction(Card card) { return {Type::Xo, card}; }

    Action() = default;
    Action(Type type, Card card) : card_{card}, type_{type} {}

    Card getCard() const { return card_; }
    Type getType() const { return type_; }

    /// Of the type alone: the computer players vote on the kind of move, not on the card.
    std::size_t hash() const { return type_ <= Type::Xo ? static_cast<std::size_t>(type_) : 0; }

    void dump(std::ostream& stream) const override;

    bool operator==(const Action& other) const { return card_ == other.card_ && type_ == other.type_; }

private:
    Card card_;
    Type type_ = Type::Null;
};

} // namespace engine::vesko
