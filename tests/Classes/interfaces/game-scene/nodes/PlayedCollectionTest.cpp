/*
 * Plays moves on a real controller and checks how the area in the middle of the table shows them.
 * The rules queue their events, and the area hears of them only through `dispatch`, so a test has
 * to dispatch before it reads anything. `rows` turns all six rows into one text, which makes a
 * whole table comparable in one line.
 */
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.hpp"

#include "Classes/common/SceneOpener.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "engine/vesko/VeskoController.hpp"
#include "tests/Classes/support/FakeSeat.hpp"
#include "tests/Classes/support/GameTest.hpp"
#include "tests/support/Deals.hpp"

namespace vesko {
namespace {

using engine::vesko::VeskoController;
using support::card;
using support::isNear;

/// The area alone, hearing the events of a real controller.
class PlayedArea : public support::GameTest {
protected:
    PlayedArea() {
        area_->setPosition({240, 160});
        manager().setController(std::make_unique<VeskoController>());
    }
    // The manager is shared by all the tests and would otherwise keep this test's controller and a
    // pointer to `human_`.
    ~PlayedArea() override {
        manager().resetController();
        manager().resetPlayer(0, &human_);
    }

    static engine::core::ControllerManager& manager() { return *engine::core::ControllerManager::getInstance(); }
    static VeskoController& rules() { return VeskoController::current(); }
    static const engine::vesko::State& state() { return *rules().getCurrentState(); }
    static void dispatch() { manager().getEventDispatcher()->dispatchEvents({}); }

    static void deal(const Hands& hands) {
        rules().loadGame(engine::vesko::State{hands, 0});
        rules().resume();
        dispatch();
    }
    static void makeMove() {
        // Takes the first legal action, so a deal plays out the same way each time.
        rules().applyAction(state().getActions().front());
        dispatch();
    }
    static void playOut() {
        while (!state().isOver()) {
            makeMove();
        }
    }

    /// Each card with its x; a folded one is in brackets and a beaten one has a star.
    std::string row(unsigned seat) const {
        std::string text;
        for (const CardSprite* sprite : area_->getRow(seat).getCardSprites()) {
            const std::string name = engine::getDescription(sprite->getCard());
            text += fmt::format("{}{}:{:g} ", sprite->getState() == CardState::FaceDown ? "[" + name + "]" : name,
                                sprite->color() == stage::Color::White ? "" : "*", sprite->position().x);
        }
        return text;
    }
    std::string rows() const {
        return fmt::format("{}| {}| {}| {}| {}| {}", row(0), row(1), row(2), row(3), row(4), row(5));
    }

    support::FakeSeat human_{0};
    PlayedCollection* area_ = add(SceneOpener{}
                                      .with<CardSpriteCollection>("CardSpriteCollection")
                                      .openNode<PlayedCollection>("game-scene/PlayedCollection"));
};

TEST_F(PlayedArea, ShowsFoldedAndBeatenCardsInRowsThatGrowAwayFromTheSeats) {
    deal(support::deals::humanWins());
    human_.play(card("6♣"));
    rules().play(card("8♣"));
    rules().thiep(card("Q♥"));
    for (const char* folded : {"3♣", "3♠", "4♥"}) {
        rules().thiep(card(folded));
    }
    rules().play(card("6♥"));
    rules().thiep(card("2♠"));
    rules().play(card("J♥"));
    dispatch();
    // The 8♣ beat the 6♣ and the J♥ beat the 6♥, so only the beaten two have stars; the 8♣ keeps
    // its colour in the next round. Cards are 18 apart. In the row of seat 1 the older card moves
    // to -18 and the newer takes 0, while seat 3 gets its newer card at 18.
    EXPECT_EQ(rows(), "6♣*:0 | 8♣:-18 6♥*:0 | [Q♥]:-18 [2♠]:0 | [3♣]:0 J♥:18 | [3♠]:0 | [4♥]:0 ");
}

TEST_F(PlayedArea, ARefreshRebuildsJustWhatPlayHasShown) {
    deal(support::deals::humanLoses());
    while (!state().isOver()) {
        makeMove();
        const std::string played = rows();
        // Drops the rows as play built them and has them made again from the state, so any card,
        // fold, star or place that only the events carried would differ here.
        rules().refresh();
        ASSERT_EQ(rows(), played) << "In round " << state().getRound();
    }
    deal(support::deals::humanWins());
    // Six empty rows leave just the separators: a new deal clears the last one.
    EXPECT_EQ(rows(), "| | | | | ");
}

TEST_F(PlayedArea, ACardFliesFromItsSeatAndIsThenReplacedByTheRows) {
    human_.place = {.rotation = 20, .scale = 1, .x = 100, .y = 40};
    manager().setPlayer(0, &human_);
    // Two sprites stand for one card: the one in the row waits hidden at the destination while
    // another flies there from the seat.
    area_->FlyCard(0, card("Q♦"), false);
    const CardSprite* landed = area_->getRow(0).getLastCard();
    const CardSprite* flying = support::find<CardSprite>(area_);

    EXPECT_EQ(flying->getCard(), card("Q♦"));
    EXPECT_THAT(flying->worldBoundingBox().center(), isNear({100, 40}));
    // Just short of the end of the flight: the flying card is within a unit of its place and still
    // opaque. The next frame swaps the two, and only the card in the row remains.
    advance(0.299f);
    EXPECT_FALSE(landed->isVisible());
    EXPECT_THAT(flying->worldBoundingBox().origin, isNear(landed->worldBoundingBox().origin, 1));
    EXPECT_EQ(flying->opacity(), 255);
    step();
    EXPECT_TRUE(landed->isVisible());
    EXPECT_THAT(support::findAll<CardSprite>(area_), testing::ElementsAre(landed));
}

TEST_F(PlayedArea, FlagsAnAceOnlyWhenItOpensTheDeal) {
    const stage::Node* marker = support::named("sprCamXao");
    deal(support::deals::humanSweeps());
    rules().play(card("A♣"));
    // The comma dispatches before the round is read, so the marker is checked only after the area
    // has heard of the latest move. It must stay for the whole first round.
    while (dispatch(), state().getRound() == 1) {
        EXPECT_TRUE(marker->isVisible());
        rules().applyAction(state().getActions().front());
    }
    EXPECT_EQ(marker->position(), area_->getRow(0).position());
    // This ace opens a later round, not the deal, so the marker goes.
    rules().play(card("A♦"));
    dispatch();
    EXPECT_FALSE(marker->isVisible());

    deal(support::deals::humanLoses());
    rules().play(card("2♠"));
    rules().play(card("K♠"));
    dispatch();
    EXPECT_FALSE(marker->isVisible());
}

TEST_F(PlayedArea, TurnsTheFoldedCardsUpOnlyWhenASeatPaysForAll) {
    deal(support::deals::humanSweeps());
    playOut();
    // After a sweep the folded cards stay face down, shown by the brackets. When one seat pays for
    // all, none may be left.
    EXPECT_THAT(rows(), testing::HasSubstr("["));
    deal(support::deals::humanPaysForAll());
    playOut();
    EXPECT_THAT(rows(), testing::Not(testing::HasSubstr("[")));
}

} // namespace
} // namespace vesko
