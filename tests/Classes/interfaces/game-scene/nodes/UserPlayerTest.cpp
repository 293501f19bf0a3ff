/*
 * Puts the table into chosen states of a deal and checks which moves the human is offered, what a
 * press does and what is heard. A State comes from turnIn(), courseOf() or playedDeal(), and
 * continueFrom() loads it; this has to come first, because inHand() and buttons() look up the
 * UserPlayer anew at each call. Taps on cards change the selection, and buttons() turns the
 * resulting offer into one string. Moves chosen through the player helper are judged by comparing
 * saved states, in two tests with a State that was advanced without the screen.
 */
#include "Classes/interfaces/game-scene/nodes/UserPlayer.hpp"

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "libraries/stage/widgets/Button.hpp"
#include "tests/Classes/support/TableTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;

struct UserPlayerTest : TableTest {
    // Gives null once the card has left the hand, which one test uses to see that a move has been
    // shown.
    static CardSprite* inHand(const std::string& text) {
        return find<UserPlayer>()->getCardSpriteCollection()->getCard(card(text));
    }

    /// The visible buttons: a disabled one in brackets, and the one under the arrow with a star.
    static std::string buttons() {
        // The arrow is recognised merely by being the last child of UserPlayer, so a child added
        // after it would be taken for the arrow.
        const stage::Node* arrow = find<UserPlayer>()->children().back();
        std::string text;
        for (const auto* button : findAll<stage::Button>(find<UserPlayer>())) {
            if (button->isVisible()) {
                // The arrow belongs to the button exactly 30 points below it; the comparison
                // allows no tolerance.
                const bool suggested =
                    arrow->isVisible() && arrow->position() == button->position() + stage::Point{0, 30};
                // The first three characters of the node's name are dropped. Each entry ends in a
                // space and the star stands outside the brackets, so a disabled button under the
                // arrow reads "(Danh)* ". fmt::runtime is needed because the format is chosen
                // while running.
                text += fmt::format(fmt::runtime(button->isEnabled() ? "{}{} " : "({}){} "), button->name().substr(3),
                                    suggested ? "*" : "");
            }
        }
        return text;
    }

    /// The first state of the deal in which the human is to move in that round.
    static State turnIn(unsigned round, const Hands& hands) {
        const auto course = courseOf(hands);
        // The hands must give the human a turn in that round, since the result is dereferenced
        // without a check. It is copied out before the local course is destroyed.
        return *std::ranges::find_if(course, [=](const State& state) {
            return state.getRound() == round && state.getNextPlayerIndex() == HumanSeat;
        });
    }
};

TEST_F(UserPlayerTest, OffersTheButtonsThatTheSelectedCardAllows) {
    struct Case {
        State state;
        std::string selected;
        std::string buttons;
    };
    // The brackets depend on the selection, while the star can stand on a disabled button: in
    // round 3 "(Danh)*" is starred with no card selected, becomes pressable with the 7♦, which
    // beats the 6♦, and stays disabled with the Q♣.
    const Hands hands = deals::humanLoses();
    // In rounds 3 and 4 the 6♦ and the 7♣ are to be beaten.
    const Case cases[] = {
        {turnIn(1, hands), "", "(Danh) "},          {turnIn(1, hands), "K♦", "Danh "},
        {turnIn(2, hands), "K♦", "Thiep* (Danh) "}, {turnIn(3, hands), "", "(Thiep) (Danh)* "},
        {turnIn(3, hands), "7♦", "Thiep Danh* "},   {turnIn(3, hands), "Q♣", "Thiep (Danh)* "},
        {turnIn(5, hands), "8♥", "Trung "},         {courseOf(hands).at(1), "K♦", ""},
    };
    for (const Case& test : cases) {
        // Loading the state again for each case also clears the selection that the case before has
        // made.
        continueFrom(test.state);
        if (!test.selected.empty()) {
            tap(inHand(test.selected));
        }
        EXPECT_EQ(buttons(), test.buttons) << "round " << test.state.getRound() << ", " << test.selected;
    }
}

TEST_F(UserPlayerTest, InTheShowdownACardThatBeatsCannotBeMerelyShown) {
    // Looks for a last round in which another player has led and exactly one of the human's cards
    // beats the leading one. Only then do the two cards lead to different offers.
    const auto beatsWithOneCard = [](const State& state) {
        const auto beats = [&](Card held) {
            return engine::vesko::Checker::isGreaterThan(held, state.getLastCardWinRound());
        };
        const CardCollection hand = state.getCollection(HumanSeat);
        return state.getRound() == 5 && state.getNextPlayerIndex() == HumanSeat && !state.isNewRound() &&
               std::count_if(hand.begin(), hand.end(), beats) == 1;
    };
    std::vector<State> deal;
    // The deal is empty at first, and none_of is true for an empty range, so seed 0 is always
    // played. The search goes on until a deal contains a suitable state.
    for (unsigned seed = 0; std::ranges::none_of(deal, beatsWithOneCard); ++seed) {
        deal = playedDeal(seed);
    }
    continueFrom(*std::ranges::find_if(deal, beatsWithOneCard));

    std::vector<std::string> offers;
    for (const Card held : state().getCollection(HumanSeat)) {
        tap(inHand(engine::getDescription(held)));
        offers.push_back(buttons());
    }
    // Either card of the hand may be the one that beats, hence the comparison without order. The
    // arrow moves along with the button that can be pressed.
    EXPECT_THAT(offers, testing::UnorderedElementsAre("Trung (Cup)* ", "(Trung) Cup* "));
    player.makeMove();
    // The card played now leads the round, so it must be recorded both for the human and for the
    // round.
    EXPECT_EQ(state().getPlayerState(HumanSeat).trung_card, state().getLastCardWinRound());
}

TEST_F(UserPlayerTest, OneCardAtATimeIsSelectedAndLifted) {
    continueFrom(turnIn(1, deals::humanLoses()));
    step(1);
    const auto liftsAfter = [&](const std::string& tapped) {
        tap(inHand(tapped));
        step(0.2f);
        // Rounding keeps small remainders of the lifting movement out of the comparison.
        return std::pair{std::lround(inHand("2♠")->position().y), std::lround(inHand("K♦")->position().y)};
    };
    sounds().takeEffects();
    EXPECT_EQ(liftsAfter("2♠"), std::pair(10L, 0L));
    EXPECT_EQ(liftsAfter("K♦"), std::pair(0L, 10L));
    // A second tap on the selected card lowers it again and disables the button.
    EXPECT_EQ(liftsAfter("K♦"), std::pair(0L, 0L));
    EXPECT_EQ(buttons(), "(Danh) ");
    // This tap hits no card and must stay silent: four taps, but three clicks.
    tap(stage::Point{240, 120});
    EXPECT_THAT(sounds().takeEffects(), ElementsAre(ClickSound, ClickSound, ClickSound));
}

TEST_F(UserPlayerTest, TwoPressesInOneFrameSendOneMove) {
    // In round 4 the human wins with the last card, and so is to move again at once.
    for (const unsigned round : {1, 2, 4, 5}) {
        State expected = turnIn(round, deals::humanLoses());
        continueFrom(expected);
        step(0.6f);
        clickTwiceInOneFrame(player.chooseMove());
        // The first listed action has to be the one that chooseMove() prepares. Had the second
        // press counted as well, the table would be one move ahead of this state.
        expected.applyAction(expected.getActions().front());
        EXPECT_EQ(state().save(), expected.save()) << "round " << round;
    }
}

TEST_F(UserPlayerTest, AMoveMadeAheadOfItsTurnEventIsNotAskedForAgain) {
    const State loaded = turnIn(3, deals::humanLoses());
    continueFrom(loaded);
    stage::Node* button = player.chooseMove();
    tap(button);
    const auto afterMove = state().save();
    // The button is pressed again before the table has shown the first move, so it may still be
    // there, but the state must not change.
    tap(button);
    EXPECT_EQ(state().save(), afterMove);

    ASSERT_TRUE(player.watchUntil([] { return !inHand("7♦"); }));
    EXPECT_EQ(buttons(), "");
    ASSERT_TRUE(player.playDeal());
    // The early move must not disturb what follows: played to its end, the deal has to match the
    // course computed from the same hands.
    EXPECT_EQ(state().save(), courseOf(deals::humanLoses()).back().save());
}

TEST_F(UserPlayerTest, MovesAndTheResultAreHeard) {
    continueFrom(turnIn(4, deals::humanSweeps()));
    stage::Node* playAce = player.chooseMove();
    step(0.3f);
    // Drops what choosing the card has sounded, so that the list below begins with the press on
    // the button.
    sounds().takeEffects();
    tap(playAce);
    step();
    EXPECT_THAT(sounds().takeEffects(), ElementsAre(ClickSound, "downcardssoft.mp3", testing::_));
    ASSERT_TRUE(player.playDeal());
    // Counted from the last takeEffects(), so the softer sound of the ace is not among the five.
    EXPECT_THAT(sounds().effects(), Contains("downcards.mp3").Times(5));
    EXPECT_EQ(sounds().effects().back(), "win.mp3");
}

} // namespace
} // namespace vesko
