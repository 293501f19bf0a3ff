#include "engine/vesko/Ai.hpp"

#include <gmock/gmock.h>

#include "engine/vesko/RandomizedNodeCreator.hpp"
#include "tests/engine/vesko/Transcript.hpp"
#include "tests/support/Deals.hpp"

namespace engine::vesko {
namespace {

using namespace std::chrono_literals;
using support::card;

const Parameter countedSearch{.duration = 1h, .taskCount = 2, .treeCount = 2, .iterationCount = 150};

TEST(Ai, MoreTimeBuysMoreTrees) {
    for (const auto& [duration, trees] : {std::pair{-1ms, 0u}, {0ms, 0u}, {35ms, 3u}, {350ms, 7u}, {1000ms, 11u}}) {
        EXPECT_EQ(Parameter::forDuration(duration).treeCount, trees);
    }
}

TEST(Ai, GuessesOnlyTheHiddenCardsAndNeverAnInstantWin) {
    // Seat 2 is to move. The others hold so many low cards that many guesses would end the deal.
    State state{support::hands({"2♠ 2♣ 2♦ 3♠ 3♣ 9♠", "2♥ 3♦ 3♥ 4♠ 4♣ 9♣", "8♠ 10♣ J♦ Q♥ K♠ A♠", "4♦ 4♥ 5♠ 5♣ 5♦ 9♦",
                                "5♥ 6♠ 6♣ 6♦ 7♠ 7♣", "6♥ 7♦ 7♥ 9♥ K♥ A♥"}),
                1};
    state.applyAction(Action::createPlayAction(card("9♣")));
    CardCollection hidden;
    for (const unsigned seat : {0, 1, 3, 4, 5}) {
        hidden |= state.getCollection(seat);
    }

    CardCollection everAtSeat0;
    for (int draw = 0; draw < 500; ++draw) {
        State guess = RandomizedNodeCreator{}.createNode(state).getState();
        guess.checkInstantWin(false, 0, nullptr);
        ASSERT_FALSE(guess.isOver());
        ASSERT_TRUE(guess.isConsistent());
        ASSERT_EQ(guess.getCollection(2), state.getCollection(2));
        everAtSeat0 |= guess.getCollection(0);
    }
    EXPECT_EQ(everAtSeat0, hidden);
}

TEST(Ai, StillMovesWhenEveryGuessHoldsAnInstantWin) {
    const State state{support::deals::instantWinFor(0), 0};
    EXPECT_THAT(state.getActions(), testing::Contains(searchMove(state, countedSearch)));
}

TEST(Ai, KeepsTheCardThatWinsTheLastRound) {
    // The other seats hold nothing but spades, so one of them takes round 5 from the 2♠ and leads a spade to the ace.
    // Leading the ace would take round 5, and lose the deal with the two.
    State state = playFirstMoves(support::deals::humanWins(), 24);
    const unsigned leader = state.getNextPlayerIndex();
    const auto hands = support::hands({"2♠ A♠", "3♠ 4♠", "5♠ 6♠", "7♠ 8♠", "9♠ 10♠", "J♠ Q♠"});
    for (unsigned steps = 0; steps < PlayerCount; ++steps) {
        state.setCollection(seatAfter(leader, steps), hands[steps]);
    }
    EXPECT_EQ(describe(searchMove(state, countedSearch)), "TRUNG:2♠");
}

} // namespace
} // namespace engine::vesko
