/*
 * Tests a hand for instant wins with masks, strongest first, so a hand that meets several gets the
 * strongest.
 */
#include "engine/vesko/Generator.hpp"

namespace engine::vesko {

InstantWin Generator::findInstantWinCombination(CardCollection, bool) const {
    if (hasFoak()) {
        return InstantWin::FourOfAKind;
    }
    if (isAllCardSameSuit()) {
        return InstantWin::AllSameSuit;
    }
    return isAllCardLessThan6() ? InstantWin::AllLessThan6 : InstantWin::None;
}

bool Generator::hasFoak() const {
    // The four suits of an order are neighbouring bits: shift each onto the spade's.
    const auto mask = hand_.getMask();
    // Four threes are 0xF0, which leaves 0x10. The spade mask drops runs that straddle two orders,
    // such as bits 1 to 4.
    return (mask & mask >> 1 & mask >> 2 & mask >> 3 & CardCollection::ofSuit(0).getMask()) != 0;
}

bool Generator::isAllCardSameSuit() const {
    return hand_.size() >= HandSize && (hand_ - CardCollection::ofSuit(hand_.lowest().getSuit())).empty();
}

bool Generator::isAllCardLessThan6() const {
    // Four orders of four suits fill the low 16 bits.
    constexpr CardCollection twosToFives{0xFFFF};
    return hand_.size() >= HandSize && (hand_ - twosToFives).empty();
}

} // namespace engine::vesko
