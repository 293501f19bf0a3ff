#pragma once

#include <array>
#include <string>

#include "engine/core/CardCollection.hpp"

// The short texts of cards. Each throws `std::out_of_range` for what is not in the deck, such as no card.
namespace engine {

/// "2" to "10", "J", "Q", "K" or "A".
template <class RankOrder>
std::string getDescription(core::CardRank<RankOrder> rank) {
    static constexpr std::array names{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return names[RankOrder::getIndex(rank.getOrder())];
}

template <class SuitOrder>
std::string getDescription(core::CardSuit<SuitOrder> suit) {
    static constexpr std::array names{"♠", "♣", "♦", "♥"};
    return names[SuitOrder::getIndex(suit.getOrder())];
}

/// As "10♥".
template <class RankOrder, class SuitOrder>
std::string getDescription(core::Card<RankOrder, SuitOrder> card) {
    return getDescription(card.getCardRank()) + getDescription(card.getCardSuit());
}

/// As "2♠ 10♥", or "empty".
template <class RankOrder, class SuitOrder>
std::string getDescription(core::CardCollection<RankOrder, SuitOrder> cards) {
    if (cards.empty()) {
        return "empty";
    }
    std::string text;
    for (const auto card : cards) {
        text += getDescription(card) + ' ';
    }
    text.pop_back();
    return text;
}

} // namespace engine
