/*
 * Runs the dealing animation against fake seats, which write the start, each card's arrival and
 * the end into a diary; the callback adds "done". Tests deal from given hands, advance the clock,
 * and compare the diary or look at the sprites in flight.
 */
#include "Classes/interfaces/game-scene/nodes/PlayCardContainer.hpp"

#include <deque>

#include "Classes/interfaces/game-scene/nodes/CardSprite.hpp"
#include "tests/Classes/support/FakeSeat.hpp"
#include "tests/Classes/support/GameTest.hpp"
#include "tests/support/Deals.hpp"

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class DealAnimation : public support::GameTest {
protected:
    DealAnimation() {
        deck_->setPosition({240, 160});
        // Added out of order, so that a deal going round by seat number cannot be owed to the
        // order of adding.
        for (const unsigned seat : {4, 0, 5, 2, 1, 3}) {
            deck_->addPlayer(&seats_.emplace_back(seat));
        }
    }

    std::vector<std::string>& diary() { return seats_.front().diary; }
    void deal(unsigned firstSeat, const Hands& hands) {
        deck_->dealCards([this] { diary().emplace_back("done"); }, firstSeat, hands);
    }

    // A deque, because the deck is given pointers to the seats and `emplace_back` must not move
    // the earlier ones.
    std::deque<support::FakeSeat> seats_;
    PlayCardContainer* deck_ = add(PlayCardContainer::create());
};

TEST_F(DealAnimation, GoesRoundFromTheFirstSeatUntilAHandRunsOut) {
    // From seat 3 the second round reaches seat 5, which has no card left, and stops there: K♠ and
    // 3♥ are not dealt. Seat 3 gets its 5♠ before its A♥, though the ace is written first.
    const Hands hands = support::hands({"2♠ K♠", "3♠ 3♥", "4♠", "A♥ 5♠", "6♠ 6♥", "7♠"});
    deal(3, hands);
    advance(2);
    EXPECT_THAT(std::exchange(diary(), {}),
                ElementsAre("started", "5♠ to 3", "6♠ to 4", "7♠ to 5", "2♠ to 0", "3♠ to 1", "4♠ to 2", "A♥ to 3",
                            "6♥ to 4", "finished", "done"));

    deal(engine::vesko::NoPlayer, hands);
    advance(2);
    EXPECT_EQ(diary().at(1), "2♠ to 0");
}

TEST_F(DealAnimation, KeepsToItsTimesAndReusesItsSprites) {
    for (int round = 0; round < 2; ++round) {
        diary().clear();
        deal(0, support::deals::humanWins());
        advance(0.55f);
        EXPECT_THAT(diary(), ElementsAre("started"));
        EXPECT_EQ(deck_->childCount(), 36) << "All the cards are in the air, and the pack has gone";
        advance(0.75f);
        EXPECT_THAT(diary(), SizeIs(37));
        EXPECT_EQ(deck_->childCount(), 0);
        advance(0.1f);
        EXPECT_EQ(diary().back(), "done");
        EXPECT_THAT(sounds().takeEffects(),
                    testing::AllOf(SizeIs(36), testing::Each(testing::EndsWith("chia_bai.mp3"))));
        // The 36 cards and the pack. The number is the same after the second round, so nothing new
        // was created.
        EXPECT_EQ(CardSprite::getPoolSize(), 37);
    }
}

TEST_F(DealAnimation, SpinsACardToItsSeatAndFadesItAtTheEnd) {
    seats_.front().place = {.x = 40, .y = 260};
    deck_->dealCards([] {}, 4, support::hands({"", "", "", "", "2♠", ""}), 2, 0.5f);
    step(0);
    const CardSprite* flying = support::find<CardSprite>(deck_);

    advance(1.5f);
    // After 1.5 of 2 seconds the card is three quarters of the way from (240, 160) to (40, 260)
    // and through its full turn.
    EXPECT_THAT(flying->worldBoundingBox().center(), support::isNear({90, 235}));
    EXPECT_NEAR(flying->rotation(), 270, 0.1);
    EXPECT_EQ(flying->opacity(), 255);
    advance(0.3f);
    EXPECT_NEAR(flying->opacity(), 128, 2);
}

TEST_F(DealAnimation, ReportsAWrongListOfSeats) {
    support::FakeSeat twin{4};
    // The twin has a seat number in use but was not added itself, so players are told apart by
    // identity and not by seat.
    deck_->removePlayer(&twin);
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("removePlayer")));

    // Adding a player again is reported, but the entry is still made, which is what `verify` then
    // finds.
    deck_->addPlayer(&seats_.front());
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("addPlayer")));
    deck_->verify();
    EXPECT_THAT(takeProblems(), SizeIs(2)) << "Seven players, and two at seat 4";
}

} // namespace
} // namespace vesko
