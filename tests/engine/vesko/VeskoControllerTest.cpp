/*
 * Drives the controller through its commands and checks the events it sends, the state it ends in
 * and the steps that can be undone. The fixture installs a new controller in the global manager,
 * and the free helpers look up that controller and its state on each call, so they keep working
 * when a test swaps the controller midway. Events wait in the dispatcher's queue, and found moves
 * wait in the manager's scheduler, whose time advances by what a test feeds it. In the match tests
 * these two form a loop: a turn event makes a seat think, a later poll applies its move, and that
 * move queues the next turn.
 */
#include "engine/vesko/VeskoController.hpp"

#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "engine/vesko/Script.hpp"
#include "tests/engine/vesko/Transcript.hpp"
#include "tests/support/Deals.hpp"

namespace engine::vesko {
namespace {

using namespace std::chrono_literals;
using namespace support::deals;
using support::card;
using support::cards;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

core::ControllerManager& manager() {
    return *core::ControllerManager::getInstance();
}

VeskoController& controller() {
    return VeskoController::current();
}

// Needs a deal or a loaded game first: a newly installed controller has a null state, and this
// dereferences it.
State& state() {
    return *controller().getCurrentState();
}

void tick(std::chrono::milliseconds elapsed = 16ms) {
    manager().getScheduler()->process(elapsed);
}

class VeskoControllerTest : public testing::Test {
protected:
    VeskoControllerTest() { manager().setController(std::make_unique<VeskoController>()); }

    // The dispatcher outlives the fixture, so events still queued here would otherwise reach the
    // next test.
    ~VeskoControllerTest() override {
        manager().resetController();
        dispatcher().clearEvents();
    }

    // Clearing the queue drops the events of the deal itself, so a transcript taken later shows
    // just what the test did.
    void deal(const Hands& hands) {
        script_.deals = {hands};
        controller().newGame();
        dispatcher().clearEvents();
    }

    Script script_;
    Transcript transcript_;
};

TEST_F(VeskoControllerTest, QueuesATurnAfterEachCommandUnlessPaused) {
    script_.deals = {humanWins()};
    EXPECT_FALSE(controller().canProcessCommand(command::Play{card("2♥")}));
    controller().newGame();
    EXPECT_FALSE(controller().canProcessCommand(command::NewGame{{}}));
    EXPECT_THAT(transcript_.take(), ElementsAre("new game 0 [2♥ 3♦ 6♣ 7♣ K♣ A♣]"));
    EXPECT_TRUE(controller().verifyCardPlay(card("2♥")));

    // The deal alone queued no turn. Resuming queues the opening one, which is why "new round 1 0"
    // stands before the play.
    controller().resume();
    controller().play(card("7♣"));
    EXPECT_THAT(transcript_.take(), ElementsAre("new round 1 0", StartsWith("play 0 7♣"), StartsWith("next turn 1 1")));
    EXPECT_TRUE(controller().verifyCardPlay(card("8♣")));
    EXPECT_FALSE(controller().verifyCardPlay(card("A♠")));

    controller().pause();
    // While paused the move is still reported, but no "next turn" follows it.
    controller().thiep(card("6♥"));
    EXPECT_THAT(transcript_.take(), ElementsAre(StartsWith("thiep 1 6♥")));
}

TEST_F(VeskoControllerTest, TheNextDealIsLedByTheWinnerAndMayEndAtOnce) {
    controller().loadGame(playFirstMoves(humanIsSpared()));
    controller().resume();
    script_.deals = {instantWinFor(2)};
    controller().continueGame();

    const Lines lines = transcript_.take();
    // This must stop the test on failure, since the lines below index up to 8.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_THAT(lines[0], StartsWith("refresh"));
    // The number is the seat that leads: 4 here, where a first deal begins with 0.
    EXPECT_THAT(lines[1], StartsWith("new game 4"));
    EXPECT_EQ(lines[7], "instant win 2 kind 1");
    EXPECT_EQ(lines[8], "game over");
    EXPECT_FALSE(controller().canStep());
}

TEST_F(VeskoControllerTest, LoadingAndRefreshingDropTheQueue) {
    const VeskoController::TotalPoints totals{1, 2, 3, 4, 5, 6};
    controller().newGame();
    controller().loadGame(State{humanWins(), 3}, totals);
    controller().loadGame(State{humanWins(), 4});
    // The event of newGame is missing because loading dropped it from the queue. Both refreshes
    // are heard although the second load drops the queue as well, so a refresh reaches its
    // listeners at once instead of waiting in line.
    EXPECT_THAT(transcript_.take(), ElementsAre("refresh 1 3", "refresh 1 4"));
    // The second load passed no totals, which leaves the earlier ones in place. A new game,
    // further down, sets them back to zero.
    EXPECT_EQ(controller().getTotalPoints(), totals);

    controller().resume();
    controller().refresh();
    EXPECT_EQ(dispatcher().getNextEvent(), nullptr);
    EXPECT_THAT(transcript_.take(), ElementsAre("refresh 1 4"));

    controller().newGame();
    EXPECT_EQ(controller().getTotalPoints(), VeskoController::TotalPoints{});
}

TEST_F(VeskoControllerTest, UndoesAsFarAsTheFirstDeal) {
    deal(humanWins());
    EXPECT_FALSE(controller().canUndo() || controller().canRedo());

    controller().play(card("2♥"));
    controller().undo();
    // Undoing also drops the events that the play had queued, so nothing is heard of a move that
    // was taken back.
    EXPECT_THAT(transcript_.take(), IsEmpty());
    EXPECT_TRUE(controller().isNewGame() && controller().canRedo());

    controller().redo();
    EXPECT_EQ(state().getLastCard(), card("2♥"));
    controller().undo();
    // A different move after an undo cuts off the branch that could have been redone.
    controller().play(card("3♦"));
    EXPECT_TRUE(controller().canUndo() && !controller().canRedo());
}

TEST_F(VeskoControllerTest, AStepIsOverWithItsMoveWhoeverMakesIt) {
    deal(humanWins());
    // A step queues one turn and is then pending until a move is made, even one made by hand. No
    // "next turn" follows that move, because the game is paused again.
    controller().step();
    EXPECT_FALSE(controller().canStep());
    controller().play(card("2♥"));
    EXPECT_TRUE(controller().canStep());
    EXPECT_THAT(transcript_.take(), ElementsAre("new round 1 0", StartsWith("play 0")));
}

TEST_F(VeskoControllerTest, AFoundMoveWaitsOutTheThinkingTime) {
    deal(humanWins());
    // The scheduler waits for the third argument less the second: 500 - 300 = 200 ms. After 199 ms
    // the deal is therefore untouched, and one more millisecond applies the move.
    controller().think(0, 300ms, 500ms);
    tick(199ms);
    EXPECT_TRUE(state().isNew());
    tick(1ms);
    EXPECT_EQ(state().getNextPlayerIndex(), 1u);

    // Here 350 - 800 is below zero, so nothing is left to wait for and a tick of no length is
    // enough.
    controller().think(1, 800ms, 350ms);
    tick(0ms);
    EXPECT_EQ(state().getNextPlayerIndex(), 2u);
}

TEST_F(VeskoControllerTest, AMoveIsAppliedOnlyToTheStateForWhichItWasFound) {
    // Ways to leave the state that seat 1 is thinking about. Assigning the hands that are already
    // held changes no card, yet it too must drop the move: what counts is whether it is still the
    // same state, not whether it looks the same.
    const std::function<void()> interruptions[] = {
        [] { controller().undo(); },
        [] { controller().thiep(card("9♠")); },
        [] { controller().applyAction(Action{}); },
        [] {
            controller().loadGame(State{humanLoses(), 1});
        },
        [] { controller().assignCollections(state().getHands()); },
        [] { manager().setController(std::make_unique<VeskoController>()), controller().newGame(); },
    };
    for (const auto& interrupt : interruptions) {
        deal(humanWins());
        controller().play(card("2♥"));
        controller().think(1, 0ms, 0ms);
        interrupt();
        // Saved after the interruption and before the tick, so any difference afterwards can come
        // only from the outdated move. The index printed on failure tells which interruption it
        // was.
        const SaveMap interrupted = state().save();
        tick();
        EXPECT_EQ(state().save(), interrupted) << &interrupt - interruptions;
    }
}

TEST_F(VeskoControllerTest, AMoveFoundForAControllerThatIsReplacedInTheSameTickIsDropped) {
    // The tasks run in no set order. Each try names the replacing task with the next letter, so that one comes before
    // the move whether the tasks run by the hashes of their names, by their spelling either way, or by chance.
    bool replacedFirst = false;
    for (char name = 'a'; name <= 'z' && !replacedFirst; ++name) {
        // A try in which the move came first still ends with a new controller that has no deal, so
        // every try has to deal again.
        deal(humanWins());
        // No waiting time, so that the move and the replacing task fall due in the same tick.
        controller().think(0, 0ms, 0ms);
        const auto replace = [&replacedFirst](auto) {
            // The move is still to come.
            replacedFirst = controller().isNewGame();
            manager().setController(std::make_unique<VeskoController>());
        };
        manager().getScheduler()->scheduleOnce(std::string{name}, replace, 0ms);
        tick();
    }
    ASSERT_TRUE(replacedFirst) << "The move came first in every try";
    // The new controller was never dealt a game, so it has no state, and the helper state() must
    // not be used here.
    EXPECT_EQ(controller().getCurrentState(), nullptr);
    EXPECT_THAT(transcript_.take(), IsEmpty());
}

TEST_F(VeskoControllerTest, ThinksNeitherOutOfTurnNorInAStateWithoutAnEnd) {
    deal(humanWins());
    // Seat 0 is to move in a new deal, so seat 3 is out of turn.
    controller().think(3, 0ms, 0ms);
    // Writing straight into the state goes round assignCollections, which refuses a hand that is
    // too short.
    state().setCollection(5, cards("A♥"));
    controller().think(0, 0ms, 0ms);
    tick();
    EXPECT_TRUE(state().isNew());
}

TEST_F(VeskoControllerTest, EditedHandsAreAStepThatQueuesNothingAndPaysOnce) {
    deal(humanWins());
    ASSERT_TRUE(controller().assignCollections(instantWinFor(3)));
    ASSERT_TRUE(controller().assignCollections(instantWinFor(3)));
    EXPECT_THAT(transcript_.take(), IsEmpty());
    // The same instant win was assigned twice, but its ten points are paid once.
    EXPECT_EQ(state().getPoints(3), 10);

    // Two edits are two steps, so it takes two undos to get back to the exact deal.
    controller().undo();
    controller().undo();
    EXPECT_EQ(state().save(), State(humanWins(), 0).save());
}

TEST_F(VeskoControllerTest, RefusesHandsThatCouldNotBePlayedOut) {
    deal(humanWins());
    // One card too many, one too few, and the right number with the A♠ in place of the A♣.
    for (const char* hand : {"2♥ 3♦ 6♣ 7♣ K♣ A♣ 2♣", "2♥ 3♦ 6♣ 7♣ K♣", "2♥ 3♦ 6♣ 7♣ K♣ A♠"}) {
        Hands hands = humanWins();
        hands[0] = cards(hand);
        EXPECT_FALSE(controller().assignCollections(hands)) << hand;
    }
    EXPECT_FALSE(controller().canUndo());
}

TEST_F(VeskoControllerTest, ADealStillEndsWhenEditsHandBackPlayedCards) {
    std::mt19937 random{1};
    // So few cards that the seats keep getting those they have already put down.
    const auto lowCards = CardCollection{(std::uint64_t{1} << PlayerCount * HandSize) - 1};
    // The mask has its lowest 6 * 6 = 36 bits set, which makes 36 cards: exactly enough for six
    // full hands.
    std::vector<Card> deck(lowCards.begin(), lowCards.end());

    for (int count = 0; count < 300; ++count) {
        deal(humanWins());
        while (!state().isOver()) {
            ASSERT_TRUE(state().isConsistent());
            controller().applyAction(state().getActions().back());

            std::ranges::shuffle(deck, random);
            Hands hands = state().getHands();
            auto next = deck.begin();
            // Each hand keeps its size but draws from its own stretch of HandSize cards. No two
            // seats can then share a card, and the last stretch ends where the deck does.
            for (CardCollection& hand : hands) {
                hand = CardCollection{next, next + hand.size()};
                next += HandSize;
            }
            ASSERT_TRUE(controller().assignCollections(hands));
        }
    }
}

/// Six computer seats that really search, and a check that every move which they make is legal.
class MatchTest : public VeskoControllerTest {
protected:
    MatchTest() {
        // Without a scripted choice the seats have to search for their moves.
        script_.chooseMove = nullptr;
        const auto think = [](unsigned seat) { controller().think(seat, 1ms, 20ms); };
        // The listeners outlive this constructor, so they hold a copy of the local function and
        // not a reference to it.
        seats_.addListener<NewRoundListener>([=](const State& state) { think(state.getNextPlayerIndex()); });
        seats_.addListener<NextTurnListener>([=](unsigned, unsigned seat, const auto&, const auto&) { think(seat); });
    }

    /// Advances the scheduler, and says whether a seat moved.
    bool poll() {
        // The search runs in real time, while the scheduler's time is made up at 16 ms a tick. The
        // short sleep gives the search a chance to get on between polls.
        std::this_thread::sleep_for(300us);
        // A move puts a new state object in place of the current one, so comparing addresses is
        // enough to notice it. The old object must stay alive after the tick, because the check
        // below asks it which actions were legal.
        const State* before = &state();
        tick();
        if (&state() == before) {
            return false;
        }
        EXPECT_THAT(before->getActions(), testing::Contains(state().getLastAction()))
            << describe(state().getLastAction());
        return true;
    }

    // Events are dispatched before each poll, since a seat starts to think only when its turn
    // event arrives. A failed assertion ends just this function, which is why awaitMoves also
    // looks at HasFailure.
    void awaitMove() {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        do {
            dispatcher().dispatchEvents();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no seat moves";
        } while (!poll());
    }

    void awaitMoves(unsigned count = PlayerCount * HandSize) {
        for (; count > 0 && !state().isOver() && !HasFailure(); --count) {
            awaitMove();
        }
    }

    core::StateListenerList seats_;
};

TEST_F(MatchTest, RunsThroughPauseStepUndoRedoSavingAndASecondController) {
    script_.deals = {humanWins(), instantWinFor(4), humanLoses()};
    controller().newGame();
    controller().resume();
    awaitMoves(8);

    // The turn that was already queued is still played.
    controller().pause();
    awaitMove();
    const SaveMap paused = state().save();
    controller().step();
    awaitMove();
    // Moves 7 and 8 queued one turn each, the ninth was made while paused and queued none, and the
    // step queued the third.
    EXPECT_THAT(transcript_.take(), testing::Contains(StartsWith("next turn 2")).Times(3));
    const SaveMap stepped = state().save();

    controller().undo();
    EXPECT_EQ(state().save(), paused);
    controller().redo();
    EXPECT_EQ(state().save(), stepped);

    // The first controller is replaced while a seat is thinking.
    controller().resume();
    dispatcher().dispatchEvents();
    manager().setController(std::make_unique<VeskoController>());
    State loaded;
    // The second controller continues from the saved form, which checks that saving keeps all that
    // is needed to play on.
    ASSERT_TRUE(loaded.load(stepped));
    controller().loadGame(loaded, {});
    controller().resume();
    awaitMoves();

    for (int deal = 0; deal < 3; ++deal) {
        ASSERT_TRUE(state().isOver());
        controller().continueGame();
        awaitMoves();
    }
    // One for the loaded deal and one for each of the three that follow: 1 + 3 = 4.
    EXPECT_THAT(transcript_.take(), testing::Contains("game over").Times(4));
}

TEST_F(MatchTest, NoOrderOfTheDebuggingButtonsMakesAnIllegalMoveOrStallsTheDeal) {
    const std::function<void()> operations[] = {
        [] { controller().pause(); },
        [] { controller().resume(); },
        [] { controller().step(); },
        [] { controller().redo(); },
        [] { controller().refresh(); },
        [] { controller().canUndo() ? controller().undo() : controller().step(); },
        [] { state().isOver() ? controller().continueGame() : controller().applyAction(state().getActions().front()); },
        // One event at a time, so that turn events go out of date in the queue.
        [] {
            // The predicate answers true once and false from then on, so a single event goes out.
            dispatcher().dispatchEvents([first = true](const auto&) mutable { return std::exchange(first, false); });
        },
        [] { dispatcher().dispatchEvents(); },
    };
    std::mt19937 random{2};
    deal(humanWins());
    for (int count = 0; count < 1000; ++count) {
        operations[random() % std::size(operations)]();
        // Between 0 and 3 polls, so an operation may strike before, during or after a search.
        for (auto polls = random() % 4; polls > 0; --polls) {
            poll();
        }
    }
    // The last operation may have left the game paused, and a paused deal would never come to its
    // end.
    controller().resume();
    awaitMoves();
    EXPECT_TRUE(state().isOver());
}

} // namespace
} // namespace engine::vesko
