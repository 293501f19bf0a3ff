#pragma once

#include "engine/core/StaticVector.hpp"
#include "engine/vesko/Cards.hpp"

namespace engine::vesko {

/// Tests on cards and hands.
struct Checker {
    /// Whether `a` beats `b`: only a higher card of the same suit does, and nothing beats no card.
    static constexpr bool isGreaterThan(Card a, Card b) {
        return a.getSuit() == b.getSuit() && a.getOrder() > b.getOrder();
    }

    static constexpr bool isExistAce(CardCollection cards) { return !(cards & Aces).empty(); }

    // A single card is the only combination that can be put down.
    static constexpr bool isCombination(CardCollection cards) { return cards.size() == 1; }
    static constexpr bool isCombination(const StaticVector<Card, HandSize>& cards) { return isSingle(cards); }
    static constexpr bool isSingle(const StaticVector<Card, HandSize>& cards) { return cards.size() == 1; }
};

} // namespace engine::vesko
