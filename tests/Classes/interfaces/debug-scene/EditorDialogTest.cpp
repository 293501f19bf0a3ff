/*
 * Tests the dialog that moves cards between the seats' hands and the free cards. Each test opens
 * it on a state reached by playing a fixed deal, taps cards to select them and presses a seat's
 * add or remove button. Add draws the selected cards from any visible place, while remove frees
 * only those selected in its own panel. After each change expectHands compares the panels, the
 * edited state and the free row with one set of hands.
 */
#include "Classes/interfaces/debug-scene/EditorDialog.hpp"

#include "Classes/interfaces/debug-scene/PlayerInfo.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "Classes/interfaces/settings-scene/SettingsDialog.hpp"
#include "tests/Classes/support/CardTaps.hpp"
#include "tests/Classes/support/GameTest.hpp"
#include "tests/support/Deals.hpp"

namespace vesko {
namespace {

using engine::vesko::State;
using support::card;
using support::cards;
using support::named;

// Takes the first action offered at each turn, so the same round always gives the same state.
State playedUntilRound(unsigned round) {
    State state{support::deals::humanWins(), 0};
    while (state.getRound() < round) {
        state.applyAction(state.getActions().front());
    }
    return state;
}

class HandEditor : public support::GameTest {
protected:
    EditorDialog* edit(const State& state) {
        editor_ = EditorDialog::openNode();
        editor_->setState(state);
        return open(editor_);
    }

    static PlayerInfo* panel(unsigned seat) { return named<PlayerInfo>(fmt::format("playerInfo{}", seat)); }
    static CardCollection freeCards() { return named<CardSpriteCollection>("freeCollection")->getCollection(); }

    void select(const std::string& text) {
        for (const Card each : cards(text)) {
            tap(support::cornerOf(each, editor_));
        }
    }
    void pressButton(const char* button, unsigned seat) {
        tap(named(button, panel(seat)));
        advance(0.6f);
    }

    /// The state holds what the panels show, and every card is in just one place.
    void expectHands(const Hands& hands) {
        // The free cards must be just what is left of the full deck once the five hands are taken
        // out.
        CardCollection rest = CardCollection::fullDeck();
        for (unsigned seat = 0; seat < PlayerCount; ++seat) {
            EXPECT_EQ(panel(seat)->getCollection(), hands[seat]) << "Seat " << seat;
            rest -= hands[seat];
        }
        EXPECT_EQ(editor_->getState()->getHands(), hands);
        EXPECT_EQ(freeCards(), rest);
        // Collections cannot show a card that is drawn twice, but the number of sprites can.
        EXPECT_EQ(support::findAll<CardSprite>(editor_).size(), Card::Count);
    }

    EditorDialog* editor_ = nullptr;
};

TEST_F(HandEditor, AddGathersTheSelectedCardsFromEverywhere) {
    edit(playedUntilRound(1));
    Hands hands = support::deals::humanWins();
    expectHands(hands);

    // 6♥ and A♠ come from seat 1 and 2♣ from the free cards. 3♠ is already in seat 4's hand, so
    // adding it there changes nothing.
    select("6♥ A♠ 2♣ 3♠");
    pressButton("addButton", 4);

    hands[1] -= cards("6♥ A♠");
    hands[4] |= cards("6♥ A♠ 2♣");
    expectHands(hands);
    EXPECT_TRUE(panel(4)->getSelectedCollection().empty());
    EXPECT_THAT(sounds().effects(), testing::IsEmpty());
}

TEST_F(HandEditor, RemoveFreesOnlyItsOwnPanelsSelection) {
    edit(playedUntilRound(1));
    Hands hands = support::deals::humanWins();
    select("2♥ K♣ 9♠");
    // A second tap takes K♣ out of the selection again.
    select("K♣");
    // Nothing is selected in seat 3's panel, so its button must leave the cards chosen in the
    // others alone.
    pressButton("removeButton", 3);
    expectHands(hands);

    const auto* row = named<CardSpriteCollection>("cardSpriteCollection", panel(0));
    // A selected card stands 15 higher than the rest of its row, so 2♥ is still selected and K♣ is
    // not.
    EXPECT_NEAR(row->getCard(card("2♥"))->position().y, 15, 0.01);
    EXPECT_NEAR(row->getCard(card("K♣"))->position().y, 0, 0.01);

    pressButton("removeButton", 0);
    hands[0] -= cards("2♥");
    expectHands(hands);
    // 9♠ belongs to seat 1 and stays selected through both removals.
    EXPECT_EQ(panel(1)->getSelectedCollection(), cards("9♠"));
}

TEST_F(HandEditor, HidesTheSeatsThatAreOutAndKeepsTheirCardsOutOfReach) {
    const State state = playedUntilRound(5);
    edit(state);
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        EXPECT_EQ(panel(seat)->isVisible(), seat != 2 && seat != 4) << "Seat " << seat;
    }

    // The tap lands where a card of the hidden seat 2 lies. Had it been selected, the add button
    // would have moved it to seat 0.
    tap(support::cornerOf(state.getCollection(2).lowest(), editor_));
    pressButton("addButton", 0);
    expectHands(state.getHands());
}

TEST_F(HandEditor, OpensTheSettingsAndClosesWithoutAClick) {
    edit(playedUntilRound(1));
    click("onSettingButtonPressed");
    EXPECT_NE(topDialog<SettingsDialog>(), nullptr);
    EXPECT_THAT(sounds().takeEffects(), testing::IsEmpty());
    back();
    // Throws away what closing the settings may have played, so that the last check hears only the
    // editor.
    sounds().takeEffects();

    // The editor is closed in two ways, here with the back key and below with its own button, and
    // both must be silent.
    back();
    EXPECT_EQ(dialogCount(), 0);
    edit(playedUntilRound(1));
    click("onBackButtonPressed");
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_THAT(sounds().effects(), testing::IsEmpty());
}

TEST_F(HandEditor, HasASoundLayout) {
    expectSoundLayouts("editor", [this] {
        edit(playedUntilRound(1));
        select("6♥ A♠ 2♣");
        // Gives the tapped cards time to rise, so that the layout is checked with a selection
        // showing.
        advance(0.2f);
        return editor_;
    });
    restart(support::NarrowWindow);
    // In round 5 two seats are out, so this checks the layout with their panels hidden.
    expectSoundLayout("editor-late", edit(playedUntilRound(5)));
}

} // namespace
} // namespace vesko
