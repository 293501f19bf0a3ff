#pragma once

#include "Classes/adapter/CardDeck.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace vesko {

class CardSprite;

/// Shows a deal: the pack lies at this node's origin, and the cards spin out from it to the seats.
class PlayCardContainer : public CardDeck, public stage::Widget {
public:
    static PlayCardContainer* create() { return stage::make<PlayCardContainer>(); }

    using CardDeck::dealCards;
    /// Goes round the table from `firstSeat`, lowest cards first, until it comes to a seat that has none left.
    void dealCards(const std::function<void()>& done, unsigned firstSeat, const Hands& hands, float duration,
                   float interval) override;

private:
    void orderPlayersFrom(unsigned firstSeat);
    CardSprite* addCardBack(int zOrder);
    void flyCard(const CardPlayer& receiver, Card card, float duration, int zOrder);
};

} // namespace vesko
