#pragma once

#include <functional>
#include <vector>

#include "Classes/adapter/Cards.hpp"
#include "engine/core/CardDeckProtocol.hpp"

namespace vesko {

class CardPlayer;

/// The dealer, without its looks: the seats that are dealt to. It does not own them.
class CardDeck : public engine::core::CardDeckProtocol<Card> {
public:
    /// Deals at the table's usual pace.
    void dealCards(const std::function<void()>& done, unsigned firstSeat, const Hands& hands) override;
    /// Each card flies for `duration` seconds, and leaves `interval` seconds after the one before.
    virtual void dealCards(const std::function<void()>& done, unsigned firstSeat, const Hands& hands, float duration,
                           float interval) = 0;

    void clearAllPlayers() { players_.clear(); }
    void addPlayer(CardPlayer* player);
    void removePlayer(CardPlayer* player);

    /// Reports more players than seats, and two players at one seat.
    void verify() const;

    /// Calls `action` for every player, in the order of the list.
    void notify(const std::function<void(CardPlayer*)>& action) const;

protected:
    std::vector<CardPlayer*> players_;
};

} // namespace vesko
