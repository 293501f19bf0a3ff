#pragma once

#include "engine/vesko/Cards.hpp"
#include "engine/vesko/Outcome.hpp"

namespace engine::vesko {

/// Finds the cards of one hand that are worth putting down, and its instant win.
///
/// Each `find...Card` calls its callback once for each candidate, in a fixed order. Every step of every playout comes
/// through here, so it is all masks and inlined callbacks.
class Generator {
public:
    constexpr explicit Generator(CardCollection hand, Card cardToBeat = {})
        : hand_{hand}, beating_{hand & cardsThatBeat(cardToBeat)} {}

    constexpr bool canPlayCard() const { return !beating_.empty(); }
    constexpr bool canCupCardOpponent() const { return canPlayCard(); }

    void findAllCard(auto&& callback) const { forEach(hand_, callback); }

    /// The cards that beat.
    void findPlayCard(auto&& callback) const { forEach(beating_, callback); }

    /// The cards to fold: a worthless one if there is one, else the lowest of each suit, unless it beats.
    void findThiepCard(auto&& callback) const {
        if (const auto worthless = worthlessCards(); !worthless.empty()) {
            callback(worthless.lowest());
            return;
        }
        for (unsigned suit = 0; suit < SuitOrder::Count; ++suit) {
            const auto cards = hand_ & CardCollection::ofSuit(suit);
            if (!cards.empty() && !beating_.contains(cards.lowest())) {
                callback(cards.lowest());
            }
        }
    }

    /// The cards for the showdown: those that beat; failing that, whichever leaves a last card that could still win.
    void findTrungCard(auto&& callback) const {
        if (canPlayCard()) {
            findPlayCard(callback);
        } else if (!hand_.empty()) {
            const Card low = hand_.lowest();
            const Card high = (hand_ - CardCollection{low}).lowest();
            callback(low);
            if (worthlessCards().empty() && !high.isNone() && high.getSuit() != low.getSuit()) {
                callback(high);
            }
        }
    }

    /// The strongest instant win of the hand. It depends on neither argument.
    InstantWin findInstantWinCombination(CardCollection cards = {}, bool firstMatch = false) const;
    /// Four of a kind.
    bool hasFoak() const;
    bool isAllCardSameSuit() const;
    bool isAllCardLessThan6() const;

private:
    static constexpr CardCollection cardsThatBeat(Card card) {
        // The card's suit, less every id up to its own. No card has the top bit, so nothing is left to beat it.
        return CardCollection::ofSuit(card.getSuit()) - CardCollection{card.getMask() * 2 - 1};
    }

    static void forEach(CardCollection cards, auto& callback) {
        for (const Card card : cards) {
            callback(card);
        }
    }

    /// The twos and threes, which hardly ever win a round.
    constexpr CardCollection worthlessCards() const { return hand_ & (Twos | Threes); }

    CardCollection hand_;
    /// The cards of the hand that beat the card to beat.
    CardCollection beating_;
};

} // namespace engine::vesko
