/*
 * Checks which moves a seat is offered, what events a move causes and what a state must keep true
 * throughout a deal. Single situations are built by position, which patches the saved form of a
 * new deal and loads it again. Longer stories replay a fixed deal with the first move offered, and
 * the last test plays random deals while a reloaded copy follows each move.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/vesko/StateBuilder.hpp"
#include "tests/engine/vesko/Transcript.hpp"
#include "tests/support/Deals.hpp"

namespace engine::vesko {
namespace {

using support::card;
using support::cards;

/// Seat 1 is to move: it leads when there is no card to beat.
State position(unsigned round, const std::string& toBeat, const std::string& hand) {
    // Seat 0 gets no cards and seat 1 the hand under test. Going through the saved form allows a
    // round and a card to beat to be set without playing up to them.
    SaveMap map = State{{CardCollection{}, cards(hand)}, 1}.save();
    save(map, "round", round);
    save(map, "last_player_index", 0);
    save(map, "last_card_win_round", card(toBeat.empty() ? "A♥" : toBeat));
    // The winning seat, not the card, tells a lead from an answer. A♥ is stored even when there is
    // nothing to beat, and the same A♥ must be beaten once seat 0 is named as winning the round.
    if (!toBeat.empty()) {
        save(map, "winning_round_player_index", 0);
    }
    State state;
    EXPECT_TRUE(state.load(map));
    return state;
}

TEST(Moves, AreOfferedInTheirOrder) {
    // In these cases a hand with a two or a three folds just its lowest card, as 2♥ out of A♠ 2♥
    // 9♣ Q♣ J♦. Otherwise the lowest of each suit is offered, listed by suit and not by rank: 6♠,
    // J♦, 4♥. In round 5, cards that beat come alone, so K♣ against J♣ leaves out 2♦.
    const struct {
        unsigned round;
        std::string toBeat;
        std::string hand;
        std::string moves;
    } cases[] = {
        {2, "", "K♠ 2♥ 9♣", "PLAY: 2♥ PLAY: 9♣ PLAY: K♠ "},
        {2, "K♠", "A♠ 2♥ 9♣ Q♣ J♦", "PLAY: A♠ THIEP:2♥ "},
        {2, "K♠", "3♠ 2♥ 2♦ 9♣", "THIEP:2♦ "},
        {2, "2♣", "3♣ 3♥ 9♦", "PLAY: 3♣ THIEP:3♣ "},
        {3, "A♥", "K♥ 4♠ 5♠", "THIEP:4♠ THIEP:K♥ "},
        {3, "5♥", "4♥ 9♥ 6♠ J♦", "PLAY: 9♥ THIEP:6♠ THIEP:J♦ THIEP:4♥ "},
        {4, "5♥", "6♥ 9♥ J♥", "PLAY: 6♥ PLAY: 9♥ PLAY: J♥ "},
        {5, "", "K♣ Q♣", "TRUNG:Q♣ TRUNG:K♣ "},
        {5, "A♠", "K♣ Q♣", "TRUNG:Q♣ "},
        {5, "J♣", "K♣ Q♣", "TRUNG:Q♣ TRUNG:K♣ "},
        {5, "J♣", "K♣ 2♦", "TRUNG:K♣ "},
        {5, "A♦", "8♠ 10♥", "TRUNG:8♠ TRUNG:10♥ "},
        {5, "A♦", "3♠ 10♥", "TRUNG:3♠ "},
        {6, "A♦", "8♠", "XO:8♠ "},
        {6, "A♦", "", ""},
        // More cards than a hand may hold.
        {1, "Q♠", "4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 9♥ K♠", "PLAY: K♠ THIEP:4♠ THIEP:9♥ "},
    };
    for (const auto& [round, toBeat, hand, expected] : cases) {
        const State state = position(round, toBeat, hand);
        std::string moves;
        for (const Action& move : state.getLegalMoves(1)) {
            moves += describe(move) + ' ';
        }
        EXPECT_EQ(moves, expected) << hand << " against " << toBeat << " in round " << round;
    }
    // Seat 0 is to move here, so seat 1 is offered nothing.
    EXPECT_TRUE(State(support::deals::humanWins(), 0).getLegalMoves(1).empty());
}

TEST(Moves, TellTheirStoryInEvents) {
    Transcript transcript;
    // Plays the first moves without recording them, then records the given number of further moves
    // and adds the announcement of the next turn.
    const auto tell = [&](unsigned movesBefore, unsigned moves) {
        State state = playFirstMoves(support::deals::humanWins(), movesBefore);
        EventList events;
        for (; moves > 0; --moves) {
            state.applyAction(state.getActions().front(), events);
        }
        events.push_back(state.nextTurnEvent());
        return transcript.take(std::move(events));
    };

    EXPECT_EQ(tell(0, 2), (Lines{"play 0 2♥ [3♦ 6♣ 7♣ K♣ A♣] 1", "cup 1 0 2♥ 1", "play 1 6♥ [8♣ 9♠ Q♦ K♦ A♠] 0",
                                 "next turn 1 2 [2♠ 3♥ 4♣ 6♦ 10♦ Q♥] 6♥"}));
    // In round 4, seat 2 goes out by folding and seat 4 by being beaten. Seats 1, 3 and 5 have won a round before.
    EXPECT_EQ(tell(19, 5), (Lines{"thiep 2 4♣ [6♦ 10♦]", "guc tung 2", "cup 4 1 8♣ 3", "play 3 9♣ [8♠ J♥] 0",
                                  "cup 4 3 9♣ 4", "play 4 J♣ [4♦ 7♥] 0", "thiep 5 5♣ [7♦ J♦]", "cup 4 4 J♣ 0",
                                  "play 0 K♣ [7♣ A♣] 0", "guc tung 4", "new round 5 0"}));
    // Four rounds of six moves make 24, so this starts at round 5. Q♦ does not beat 7♣, which is
    // told as seat 1 cupping its own card, and 7♣ stays the card to beat. The turn then passes
    // from seat 1 to 3, because seat 2 is out.
    EXPECT_EQ(tell(24, 2),
              (Lines{"trung 0 7♣ [A♣] 1", "trung 1 Q♦ [K♦] 0", "cup 5 1 Q♦ 1", "next turn 5 3 [8♠ J♥] 7♣"}));
    // Seats 0, 1 and 3 have shown a card in the first 27 moves. Seat 5 is the last one still in,
    // so its card closes round 5 and seat 0 opens round 6.
    EXPECT_EQ(tell(27, 3), (Lines{"trung 5 7♦ [J♦] 0", "cup 5 5 7♦ 5", "xo 0 A♣", "xo 1 K♦", "cup 6 1 K♦ 1",
                                  "next turn 6 3 [J♥] A♣"}));
}

TEST(Moves, AShowdownCardThatBeatsTakesTheRoundButCupsNothing) {
    State state = position(5, "J♣", "K♣ 2♦");
    EventList events;
    state.applyAction(Action::createTrungAction(card("K♣")), events);

    // The event names J♣ of seat 0 as cupped by seat 1, yet the count kept for seat 0 must stay at
    // zero.
    EXPECT_EQ(Transcript{}.take(std::move(events)), (Lines{"trung 1 K♣ [2♦] 1", "cup 5 0 J♣ 1"}));
    EXPECT_EQ(state.getWinRoundPlayerIndex(), 1u);
    EXPECT_EQ(state.getPlayerState(0).getCuppedCardCount(), 0u);
}

TEST(Moves, ARandomOneFavoursNone) {
    const State start = position(3, "5♥", "4♥ 9♥ 6♠ J♦");
    std::map<std::string, int> counts;
    // The position offers four moves, so each is expected 8000 / 4 = 2000 times. The standard
    // deviation is the root of 8000 * 1/4 * 3/4, about 38.7.
    for (int draw = 0; draw < 8000; ++draw) {
        State state = start;
        state.applyRandomAction();
        ++counts[describe(state.getLastAction())];
    }
    EXPECT_EQ(counts.size(), 4u);
    for (const auto& [move, count] : counts) {
        EXPECT_NEAR(count, 2000, 280) << move; // Seven standard deviations.
    }
}

// The union shows that no dealt card is lost, and the sizes that none is counted twice: after
// round 5 a seat has 1 card in hand, 4 from the opening rounds and 1 shown, which makes 6. The
// list of cards put down must match the played and folded sets, and only a card played face up can
// be cupped.
void expectEveryCardInOnePlace(const PlayerState& player, CardCollection dealt) {
    const auto& putDown = player.played_n_thieped_card_collection;
    // A card not yet shown is the none card, and the full deck masks it out.
    const auto shown = CardCollection{player.trung_card, player.xo_card} & CardCollection::fullDeck();
    const auto opening = player.played_card_collection | player.thieped_card_collection;

    EXPECT_EQ(player.collection | opening | shown, dealt);
    EXPECT_EQ(player.collection.size() + putDown.size() + shown.size(), HandSize);
    EXPECT_EQ(CardCollection(putDown.begin(), putDown.end()), opening);
    EXPECT_TRUE((player.cupped_card_collection - player.played_card_collection).empty());
}

TEST(Moves, RandomDealsKeepEveryInvariantWithAndWithoutEventsAndThroughSaving) {
    for (unsigned deal = 0; deal < 150 && !HasFailure(); ++deal) {
        const Hands hands = dealHands();
        State state{hands, deal % PlayerCount};
        // An instant win ends the deal here, so the loop below is skipped and just the points are
        // checked.
        state.checkInstantWin(true, deal % PlayerCount, nullptr);

        for (unsigned moves = 1; !state.isOver(); ++moves) {
            // Each move uses up one card, so 36 moves are the most a deal can take. The limit also
            // stops a deal that would not end.
            ASSERT_LE(moves, PlayerCount * HandSize);
            State reloaded;
            // The copy is loaded afresh before each move, so a field that saving drops would show
            // up as a difference after the move. It also takes the move with events while the
            // original plays without them.
            ASSERT_TRUE(reloaded.load(state.save()));

            state.playRandomMove();
            EventList events;
            reloaded.applyAction(state.getLastAction(), events);

            ASSERT_EQ(reloaded.save(), state.save());
            ASSERT_TRUE(state.isConsistent());
            // The game over event must come last, and only with the move that ends the deal.
            EXPECT_EQ(events.back()->getId() == GameOverEvent::Id, state.isOver());
            for (unsigned seat = 0; seat < PlayerCount; ++seat) {
                expectEveryCardInOnePlace(state.getPlayerState(seat), hands[seat]);
            }
        }

        std::int64_t total = 0;
        for (unsigned seat = 0; seat < PlayerCount; ++seat) {
            total += state.getPoints(seat);
        }
        // Points only pass between seats, so what the winner gains the others lose.
        EXPECT_EQ(total, 0);
    }
}

} // namespace
} // namespace engine::vesko
