/*
 * Pins down how cards are numbered, written and compared, and how the fixed-size container guards
 * its bounds. Expected cards are written as texts and turned into Card values by the helpers,
 * while the first test uses raw ids.
 */
#include <gmock/gmock.h>

#include "engine/vesko/Checker.hpp"
#include "tests/support/Deals.hpp"

namespace engine::vesko {
namespace {

using support::card;
using support::cards;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Card, IdsAndTextsAreThoseOfSavedGamesAndPictures) {
    // The ids follow neither rank nor suit: 0 is 2♥ and 51 is 2♠. Renumbering them would change
    // the cards in saved games.
    EXPECT_EQ(getDescription(CardCollection{Card{51}, Card{0}, Card{3}, Card{34}, Card{45}}), "2♠ 2♥ 10♦ K♣ A♥");
    EXPECT_EQ(getDescription(CardCollection::ofSuit(0)), "2♠ 3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠");
    EXPECT_EQ(getDescription(CardCollection{}), "empty");
}

TEST(Card, WhatIsNotInTheDeckHasNoText) {
    const auto throwsRange = ThrowsMessage<std::out_of_range>(StrEq("order must be in range [0, Count)"));
    // A default Card is not in the deck. Ranks run from 0 to 12 and suits from 0 to 3, so 13 and 4
    // are the first values outside.
    EXPECT_THAT([] { getDescription(Card{}); }, throwsRange);
    EXPECT_THAT([] { getDescription(CardRank{13}); }, throwsRange);
    EXPECT_THAT([] { getDescription(CardSuit{4}); }, throwsRange);
}

TEST(Card, BeatsOnlyALowerCardOfItsSuit) {
    EXPECT_TRUE(Checker::isGreaterThan(card("A♠"), card("K♠")));
    EXPECT_FALSE(Checker::isGreaterThan(card("2♠"), card("A♠")));
    // Rank does not matter across suits: even an ace does not beat a two.
    EXPECT_FALSE(Checker::isGreaterThan(card("A♥"), card("2♠")));
    EXPECT_FALSE(Checker::isGreaterThan(card("A♥"), Card{}));
}

TEST(StaticVector, NeitherReadsNorWritesPastItsEnd) {
    using Spread = StaticVector<Card, HandSize>;
    const auto throwsRange = ThrowsMessage<std::out_of_range>(StrEq("static_vector"));
    const auto one = cards("9♦");
    const auto seven = cards("2♠ 3♠ 4♠ 5♠ 6♠ 7♠ 8♠");

    const Spread single{one.begin(), one.end()};
    EXPECT_TRUE(Checker::isCombination(single));
    EXPECT_EQ(single[0], card("9♦"));
    // The index is checked against the cards held, so with one card 1 is already too far.
    EXPECT_THAT([&] { single[1]; }, throwsRange);
    EXPECT_THAT([&] { return Spread(seven.begin(), seven.end()); }, throwsRange);
}

} // namespace
} // namespace engine::vesko
