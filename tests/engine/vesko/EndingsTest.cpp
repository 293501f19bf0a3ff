/*
 * Checks how a deal ends and who pays: by an instant win, after the last round, or early when one
 * seat has put all the others out. Most deals are played by taking the first move offered until
 * the state is over, which makes the course of a deal depend on its hands alone. The tests then
 * compare points, rankings and the events that Transcript turns into lines.
 */
#include <gtest/gtest.h>

#include "tests/engine/vesko/Transcript.hpp"
#include "tests/support/Deals.hpp"

namespace engine::vesko {
namespace {

using support::cards;
using Points = std::array<std::int64_t, PlayerCount>;

Points pointsOf(const State& state) {
    Points points;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        points[seat] = state.getPoints(seat);
    }
    return points;
}

TEST(Endings, AHandWinsAtOnceByItsStrongestKind) {
    // The first hand is also all below six, but four of a kind ranks higher. Four aces count
    // without any other card, while five spades are too few for a flush, and a single 6♠ spoils
    // the hand of low cards.
    const std::pair<std::string, InstantWin> cases[] = {
        {"2♠ 2♣ 2♦ 2♥ 5♠ 5♣", InstantWin::FourOfAKind}, {"A♠ A♣ A♦ A♥", InstantWin::FourOfAKind},
        {"2♥ 4♥ 7♥ 9♥ J♥ A♥", InstantWin::AllSameSuit}, {"2♠ 3♠ 3♥ 4♠ 5♠ 5♥", InstantWin::AllLessThan6},
        {"2♠ 3♠ 3♥ 4♠ 5♥ 6♠", InstantWin::None},        {"7♦ 7♥ 8♠ 8♣ K♠ A♠", InstantWin::None},
        {"2♠ 3♠ 4♠ 5♠ 6♠", InstantWin::None},           {"", InstantWin::None},
    };
    for (const auto& [hand, kind] : cases) {
        EXPECT_EQ(Generator{cards(hand)}.findInstantWinCombination(), kind) << hand;
    }
}

TEST(Endings, TheStrongerInstantWinWinsAndOfEqualOnesTheFirstFromTheLeader) {
    State state{support::hands({"", "", "2♠ 3♠ 3♥ 4♠ 5♠ 5♥", "", "K♠ K♣ K♦ K♥ 9♠ 9♣", ""}), 1};
    EventList events;
    // Seat 2 comes sooner after the leader, but its low cards rank below the four kings of seat 4.
    // Each of the five losers pays 2, which gives the winner 10.
    state.checkInstantWin(true, 1, &events);
    EXPECT_EQ(Transcript{}.take(std::move(events)),
              (Lines{"instant loss 5 kind 1", "instant loss 3 kind 1", "instant loss 2 kind 1", "instant loss 1 kind 1",
                     "instant loss 0 kind 1", "instant win 4 kind 1", "game over"}));
    EXPECT_EQ(pointsOf(state), (Points{-2, -2, -2, -2, 10, -2}));
    // An instant win leaves no seat to lead the next deal.
    EXPECT_EQ(state.getFirstPlayerIndex(), NoPlayer);

    const auto flushes = support::hands({"", "2♥ 4♥ 7♥ 9♥ J♥ A♥", "", "", "2♣ 4♣ 7♣ 9♣ J♣ K♣", ""});
    // Seats 1 and 4 both hold a flush, and the ace of seat 1 does not decide. Counting from leader
    // 3 or 4, seat 4 comes first; from leader 5 the order is 5, 0, 1, so seat 1 wins.
    for (const auto& [leader, winner] : {std::pair{3u, 4u}, {4u, 4u}, {5u, 1u}}) {
        State tied{flushes, leader};
        tied.checkInstantWin(false, leader, nullptr);
        EXPECT_EQ(tied.getRanking(winner), PlayerRanking::InstantWinner) << "led by " << leader;
    }
}

TEST(Endings, TheLastMoveSettlesTheDeal) {
    using namespace support::deals;
    const struct {
        Hands hands;
        unsigned winner;
        unsigned round;
        Points points;
        Lines lastEvents;
    } cases[] = {
        {humanWins(), 0, 6, {5, -1, -1, -1, -1, -1}, {"lose 1", "lose 3", "lose 5", "win 0", "game over"}},
        {humanLoses(), 1, 6, {-1, 5, -1, -1, -1, -1}, {"lose 0", "lose 4", "lose 5", "win 1", "game over"}},
        {humanGoesOut(), 2, 6, {-1, -1, 5, -1, -1, -1}, {"lose 1", "lose 3", "lose 5", "win 2", "game over"}},
        {humanSweeps(), 0, 5, {10, -2, -2, -2, -2, -2}, {"guc tung 5", "win 0", "game over"}},
        // Seat 0 led the 7♣ and kept the 9♣, which would have beaten the winner's 8♣.
        {humanPaysForAll(),
         2,
         5,
         {-10, 0, 10, 0, 0, 0},
         {"guc tung 1", "win 2", "spared 1", "spared 3", "spared 4", "spared 5", "den lang 0", "game over"}},
        {humanIsSpared(),
         4,
         5,
         {0, -10, 0, 0, 10, 0},
         {"guc tung 3", "win 4", "spared 0", "spared 2", "spared 3", "spared 5", "den lang 1", "game over"}},
    };
    Transcript transcript;
    for (const auto& [hands, winner, round, points, lastEvents] : cases) {
        State state{hands, 0};
        EventList events;
        while (!state.isOver()) {
            state.applyAction(state.getActions().front(), events);
        }
        const Lines lines = transcript.take(std::move(events));
        // Only the end of the story is compared, so the deal must have told at least as many lines
        // as are expected here.
        EXPECT_EQ(Lines(lines.end() - std::ssize(lastEvents), lines.end()), lastEvents);
        EXPECT_EQ(pointsOf(state), points);
        EXPECT_EQ(state.getFirstPlayerIndex(), winner);
        // A deal that one seat sweeps is over once the fourth round has put out the last rival,
        // with the round already at 5. The others are played through round 6.
        EXPECT_EQ(state.getRound(), round);
        // With the deal over there is no next turn to announce.
        EXPECT_EQ(state.nextTurnEvent(), nullptr);
    }
}

// Seats 3 and 5 hold the only cards that beat a lead of seat 0: K♣ and A♣ against the 10♣ of round
// 2. Seat 3 comes first in turn, so it pays if it still held K♣ when round 2 began.
TEST(Endings, ASeatPaysForAllOnlyForACardThatItStillHeldInThatRound) {
    // Seat 0 leads its four lowest cards, the 10♣ second, and the others fold: seat 3 as told, the rest their lowest.
    const auto payerWhenSeat3Folds = [](const Lines& folds) {
        State state{support::hands({"9♠ 10♣ J♦ Q♥ A♠ A♥", "2♠ 2♣ 2♦ 3♠ 3♣ 8♥", "2♥ 3♦ 3♥ 4♠ 4♣ 8♦", "4♦ 4♥ 5♠ 5♣ 8♣ K♣",
                                    "5♦ 5♥ 6♠ 6♣ 6♦ 8♠", "6♥ 7♠ 7♣ 7♦ 9♥ A♣"}),
                    0};
        // Rounds count from 1 and the folds from 0. Four folds are enough, because seat 0 wins all
        // four opening rounds and the deal ends there.
        while (!state.isOver()) {
            const unsigned seat = state.getNextPlayerIndex();
            const Card card =
                seat == 3 ? support::card(folds[state.getRound() - 1]) : state.getCollection(seat).lowest();
            state.applyAction(seat == 0 ? Action::createPlayAction(card) : Action::createThiepAction(card));
        }
        return state.findPlayerDenlang(0);
    };
    // K♣ went in round 1, so it could not have stopped the 10♣, and the payer is seat 5 with its
    // A♣.
    EXPECT_EQ(payerWhenSeat3Folds({"K♣", "4♦", "4♥", "5♠"}), 5u);
    // K♣ was folded in round 2 itself, so seat 3 had it to hand and chose not to beat. Folding it
    // later, or not at all, comes to the same.
    EXPECT_EQ(payerWhenSeat3Folds({"4♦", "K♣", "4♥", "5♠"}), 3u);
    EXPECT_EQ(payerWhenSeat3Folds({"4♦", "4♥", "5♠", "K♣"}), 3u);
    EXPECT_EQ(payerWhenSeat3Folds({"4♦", "4♥", "5♠", "5♣"}), 3u);
}

TEST(Endings, AnAceBurnsOnlyInTheHandOfASeatThatIsOut) {
    State state = playFirstMoves(support::deals::humanPaysForAll());
    // The hand is replaced without a move, so seat 3 holds an ace after it has gone out. Seat 2
    // won this deal.
    state.setCollection(3, cards("7♠ A♠"));
    EXPECT_TRUE(state.isChayAce(3));
    EXPECT_FALSE(state.isChayAce(2));
    EXPECT_FALSE(state.isChayAce(4));
}

TEST(Endings, AChangeOfPointsCarriesTheState) {
    EventList events;
    // The first three numbers told are the arguments, and the last two come from the state, which
    // has seat 4 to move.
    State{{}, 4}.notifyPointsChangedEvent(2, -3, 7, &events);
    EXPECT_EQ(Transcript{}.take(std::move(events)), Lines{"points 2 -3 7 1 4"});
}

} // namespace
} // namespace engine::vesko
