// What an edit does to a match that is under way.

#include "Classes/interfaces/debug-scene/EditorDialog.hpp"
#include "tests/Classes/support/CardTaps.hpp"
#include "tests/Classes/support/TableTest.hpp"

namespace vesko {
namespace {

using support::card;
using support::cards;
using support::named;

// Two deals are queued: the first is edited in play, and the second is there for a test that goes
// on to the next deal.
class EditedMatch : public support::TableTest {
protected:
    EditedMatch() { sitDown({support::deals::humanWins(), support::deals::humanWins()}); }

    /// Nothing in the game shows the debug panel.
    void pressDebugButton(std::string_view name) {
        // All three must be visible before the click, whichever of the buttons is pressed.
        for (const char* hidden : {"controlPanel", "panel", "subpanel"}) {
            named(hidden)->setVisible(true);
        }
        click(name);
    }

    // Stops at the human's turn in that round, pauses the match with the control button and only
    // then opens the editor, because the edit button is enabled only during a pause.
    void openEditorIn(unsigned round) {
        ASSERT_TRUE(playToTurnIn(round));
        pressDebugButton("controlButton");
        pressDebugButton("editButton");
    }

    void moveCards(CardCollection moved, const char* button, unsigned seat) {
        for (const Card each : moved) {
            tap(support::cornerOf(each, topDialog<EditorDialog>()));
        }
        tap(named(button, named(fmt::format("playerInfo{}", seat))));
        advance(0.6f);
    }

    /// Gives the seat that hand, which must need no card of another seat's.
    void setHand(unsigned seat, CardCollection hand) {
        // Only the difference is moved: surplus cards leave first, then the missing ones come in.
        // Taking a card from another seat would change the size of that hand, and the whole edit
        // would be dropped.
        const CardCollection held = state().getCollection(seat);
        moveCards(held - hand, "removeButton", seat);
        moveCards(hand - held, "addButton", seat);
    }

    void closeEditor() {
        // Leaving the dialog is what hands the edited state to the match.
        back();
        EXPECT_THAT(support::tableFaults(), testing::IsEmpty());
    }

    void resumeAndPlayOut() {
        pressDebugButton("controlButton");
        named("panel")->setVisible(false);
        advance(1); // The turn is offered anew, and a move made sooner would be shown only after that.
        EXPECT_TRUE(player.playDeal());
    }
};

TEST_F(EditedMatch, AnEditThatChangesTheSizeOfAHandIsDroppedWithOneLine) {
    for (const auto& [moved, button] : {std::pair{"2♣", "addButton"}, {"6♥", "removeButton"}, {"A♣", "addButton"}}) {
        openEditorIn(1);
        moveCards(cards(moved), button, 1);
        // Makes sure that the editor did take the change, or the check below that the hands are
        // unchanged would prove nothing.
        ASSERT_NE(topDialog<EditorDialog>()->getState()->getHands(), state().getHands());
        closeEditor();
        EXPECT_THAT(takeProblems(), testing::SizeIs(1));
        EXPECT_EQ(state().getHands(), support::deals::humanWins());
        // Resumes the match, so that the press in the next openEditorIn pauses it again.
        pressDebugButton("controlButton");
    }
    named("panel")->setVisible(false);
    EXPECT_TRUE(player.playDeal());
}

TEST_F(EditedMatch, PlaysOnWithTheNewHandsEvenIfTheyHoldCardsAlreadyPlayed) {
    openEditorIn(3);
    Hands hands = state().getHands();
    const auto firstPutDown = [](unsigned seat) {
        return state().getPlayerState(seat).played_n_thieped_card_collection[0];
    };
    // Seat 0 gets the first card that seat 1 put down, seat 2 gets back its own, and seat 3 gets
    // A♦. Each replaces the seat's lowest card, so the hand sizes stay as they were.
    for (const auto& [seat, given] : {std::pair{0u, firstPutDown(1)}, {2u, firstPutDown(2)}, {3u, card("A♦")}}) {
        hands[seat].remove(hands[seat].lowest());
        hands[seat].add(given);
        setHand(seat, hands[seat]);
    }
    closeEditor();
    EXPECT_EQ(state().getHands(), hands);
    resumeAndPlayOut();
}

// The parameter is the seat that receives the winning hand.
class EditedInstantWin : public EditedMatch, public testing::WithParamInterface<unsigned> {};

TEST_P(EditedInstantWin, EndsTheDealAndTheNextOneIsPlayed) {
    const unsigned seat = GetParam();
    openEditorIn(1);
    // Both hands are six diamonds and differ only in 3♦ and 6♦, so that each seat can be given one
    // without a card of another seat's.
    setHand(seat, cards(seat == HumanSeat ? "2♦ 3♦ 5♦ 8♦ 9♦ A♦" : "2♦ 5♦ 6♦ 8♦ 9♦ A♦"));
    closeEditor();
    EXPECT_EQ(state().getRanking(seat), PlayerRanking::InstantWinner);

    named("panel")->setVisible(false);
    ASSERT_TRUE(player.playDeal());
    // Going on to round 2 of the second deal shows that the edit left nothing behind that blocks
    // the next one.
    player.goOn();
    ASSERT_TRUE(playToTurnIn(2));
    EXPECT_TRUE(player.playDeal());
}

INSTANTIATE_TEST_SUITE_P(ForTheHumanAndForAComputer, EditedInstantWin, testing::Values(0, 2));

} // namespace
} // namespace vesko
