/*
 * Checks the ways a deal comes about: at random, from fixed hands with the leader taken from the
 * last deal, or altered so that seat 0 gets a favoured hand. Such a hand is drawn from one of two
 * tables by the number of games played and a seed, and is then exchanged into the deal card by
 * card.
 */
#include <map>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "engine/vesko/FavouredHand.hpp"
#include "engine/vesko/PresetHands.hpp"
#include "engine/vesko/StateBuilder.hpp"
#include "tests/engine/vesko/Transcript.hpp"
#include "tests/support/Deals.hpp"

namespace engine::vesko {
namespace {

using support::cards;

TEST(Dealing, GivesAnyCardToAnySeat) {
    Hands everHeld;
    // Only 36 of the 52 cards are dealt, so a given seat gets a given card with a chance of 6/52.
    // Over 400 fair deals, missing one has a chance of (46/52)^400, far below one in a billion.
    for (int deal = 0; deal < 400; ++deal) {
        ASSERT_TRUE(StateBuilder{}.build().isConsistent());
        const Hands hands = dealHands();
        std::ranges::transform(everHeld, hands, everHeld.begin(), std::bit_or{});
    }
    EXPECT_EQ(std::ranges::count(everHeld, CardCollection::fullDeck()), PlayerCount);
}

TEST(Dealing, TheLastWinnerLeadsUnlessItWonAtOnce) {
    using namespace support::deals;
    StateBuilder builder;
    builder.setCardCollections(humanWins());
    EXPECT_EQ(builder.build().save(), State(humanWins(), 0).save());

    builder.setLastState(playFirstMoves(humanIsSpared()));
    EXPECT_EQ(builder.build().save(), State(humanWins(), 4).save());

    // Seat 3 won this deal at once, so the lead falls back to seat 0, as it does when there is no
    // last deal.
    builder.setLastState(playFirstMoves(instantWinFor(3)));
    EXPECT_EQ(builder.build().getNextPlayerIndex(), 0u);
}

TEST(FavouredHand, IsExchangedWithTheSeatsThatHeldItsCards) {
    // Seat 0 keeps Q♥ and K♥ and gives up its four spades. Seat 1 gets 4♠ for its 10♥, seat 4 gets
    // 2♠ and 3♠ for J♥ and A♥, and 5♠ leaves the hands because no seat held 9♥.
    Hands hands = support::hands({"2♠ 3♠ 4♠ 5♠ Q♥ K♥", "7♣ 10♥", "", "", "8♣ J♥ A♥", "9♣"});
    testing::internal::CaptureStdout();
    assignPresetHand(hands, cards("9♥ 10♥ J♥ Q♥ K♥ A♥"));

    EXPECT_EQ(testing::internal::GetCapturedStdout(), ">>> IN RA: 2♠ 3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ \n");
    EXPECT_EQ(hands, support::hands({"9♥ 10♥ J♥ Q♥ K♥ A♥", "7♣ 4♠", "", "", "8♣ 2♠ 3♠", "9♣"}));
}

TEST(FavouredHand, GrowsRarerWithTheGamesPlayed) {
    const struct {
        std::int32_t firstGame;
        std::int32_t lastGame;
        double percentA;
        double percentB;
    } tiers[] = {{-5, 2, 13.7, 5.5}, {3, 5, 10.5, 2.6}, {6, 8, 8.8, 2.1}, {9, INT32_MAX, 0.5, 1.5}};
    constexpr unsigned seeds = 10'000;

    for (const auto& tier : tiers) {
        double percentA = 0;
        double percentB = 0;
        for (unsigned seed = 0; seed < seeds; ++seed) {
            // Odd seeds try the first game of the tier and even seeds the last, so a wrong bound
            // at either end shifts the share. A hand whose mask is in table B counts for B, any
            // other for A, and each one adds 0.01 percent.
            if (const auto hand = drawPresetHand(seed % 2 ? tier.firstGame : tier.lastGame, seed)) {
                (std::ranges::count(presetHandsB, hand->getMask()) ? percentB : percentA) += 100.0 / seeds;
            }
        }
        EXPECT_NEAR(percentA, tier.percentA, 0.7) << "from game " << tier.firstGame;
        EXPECT_NEAR(percentB, tier.percentB, 0.5) << "from game " << tier.firstGame;
    }
}

/// How many rows hold so many aces.
std::map<unsigned, int> countByAces(std::span<const std::uint64_t> table) {
    std::map<unsigned, int> counts;
    for (const std::uint64_t row : table) {
        const CardCollection hand = CardCollection{row} & CardCollection::fullDeck();
        EXPECT_EQ(hand.size(), HandSize);
        // The highest bit of the row must be that of J♠ or above, which rules out a row of nothing
        // but tens and lower.
        EXPECT_GE(std::bit_width(row), support::card("J♠").getId() + 1);
        ++counts[(hand & Aces).size()];
    }
    return counts;
}

TEST(FavouredHand, TheTablesHaveTheirForm) {
    EXPECT_EQ(countByAces(presetHandsA), (std::map<unsigned, int>{{0, 953}, {1, 42}, {2, 5}}));
    EXPECT_EQ(countByAces(presetHandsB), (std::map<unsigned, int>{{0, 207}}));
    // The counts above add up to 1000 rows, so 998 different values mean that two rows are
    // repeats.
    EXPECT_EQ(std::set(presetHandsA.begin(), presetHandsA.end()).size(), 998u);

    // Neither the counts nor the set depend on the order of the rows, so these entries pin both
    // ends of each table.
    const std::pair<std::uint64_t, std::string> rows[] = {
        {presetHandsA[0], "7♥ J♠ J♦ Q♦ K♦ A♦"},     {presetHandsA[1], "2♥ 3♦ 9♥ 10♥ J♥ A♠"},
        {presetHandsA[2], "2♥ 3♦ J♥ Q♥ K♥ A♠"},     {presetHandsA.back(), "7♦ 10♥ Q♠ Q♦ Q♥ K♣"},
        {presetHandsB[0], "3♦ 10♣ 10♦ J♦ Q♦ K♦"},   {presetHandsB[1], "3♥ 9♣ 10♣ 10♥ J♣ J♦"},
        {presetHandsB.back(), "7♠ J♣ K♠ K♣ K♦ K♥"},
    };
    for (const auto& [row, text] : rows) {
        EXPECT_EQ(getDescription(CardCollection{row}), text);
    }
}

} // namespace
} // namespace engine::vesko
