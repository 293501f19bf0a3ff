#pragma once

#include <array>
#include <functional>

#include "engine/core/CardCollection.hpp"
#include "engine/core/Seat.hpp"

namespace engine::core {

template <class Card>
class CardDeckProtocol;

/// The deck on the screen, which shows a deal that the rules have already made.
template <class RankOrder, class SuitOrder>
class CardDeckProtocol<Card<RankOrder, SuitOrder>> {
public:
    using Hands = std::array<CardCollection<RankOrder, SuitOrder>, PlayerCount>;

    virtual ~CardDeckProtocol() = default;

    /// Calls `done` when the last card has arrived.
    virtual void dealCards(const std::function<void()>& done, unsigned firstSeat, const Hands& hands) = 0;
};

} // namespace engine::core
