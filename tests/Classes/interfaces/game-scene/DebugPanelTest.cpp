/*
 * Tests the panel that pauses a match, steps through it, walks its history and hands seat 0 to the
 * computer. The tests make the hidden panel visible, press its buttons and compare the table with
 * the states of a known course. The control button comes first, since the buttons for history,
 * stepping and binding are enabled only during a pause. The last test presses buttons in mixed
 * order and checks after each press that the rules could have led to the state.
 */
#include <random>

#include "Classes/components/GameData.hpp"
#include "Classes/interfaces/game-scene/ControlPanel.hpp"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.hpp"
#include "engine/vesko/Replay.hpp"
#include "libraries/stage/widgets/Button.hpp"
#include "tests/Classes/support/TableTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::HasSubstr;

struct DebugPanelTest : TableTest {
    /// As only a developer can.
    void openPanel() {
        ASSERT_FALSE(named("panel", find<ControlPanel>())->isVisible());
        named("panel", find<ControlPanel>())->setVisible(true);
        find<ControlPanel>()->setVisible(true);
        push("display");
    }

    static stage::Button* button(const std::string& name) { return named<stage::Button>(name + "Button"); }
    void push(const std::string& name) { tap(button(name)); }

    // Joins the enabled names in a fixed order, each with a space after it, so one comparison
    // covers all five buttons and an empty string means that none is enabled.
    static std::string enabledButtons() {
        std::string names;
        for (const std::string name : {"bind", "edit", "undo", "redo", "step"}) {
            names += button(name)->isEnabled() ? name + ' ' : "";
        }
        return names;
    }

    /// The button works only while the match is paused, which its handler reports each time.
    void dropBindAssertions() { EXPECT_THAT(takeProblems(), testing::Each(HasSubstr("bind"))); }
};

TEST_F(DebugPanelTest, PausesStepsAndWalksTheHistoryWhichTheSavedGameFollows) {
    // Index n of the course is the state after n moves.
    const auto course = courseOf(deals::humanLoses());
    const auto expectAtMove = [&](std::size_t move) {
        // Lets 21 frames pass, enough to notice a match that moves on by itself although it is
        // paused.
        player.watchUntil([frames = 0]() mutable { return ++frames > 20; });
        EXPECT_EQ(state().save(), course.at(move).save());
        EXPECT_EQ(Preferences::getInstance()->getLastSavedGame()->getZorlithState()->save(), course.at(move).save());
    };
    continueFrom(course[0]);
    advance(0.4f);
    openPanel();
    EXPECT_EQ(enabledButtons(), "");
    push("control");
    EXPECT_EQ(button("control")->titleText(), "Resume");
    // There is no undo or redo yet, as no move has been made since the match was continued.
    EXPECT_EQ(enabledButtons(), "bind edit step ");

    // The human can still move during the pause, which leads to move 1. No computer answers until
    // the step button makes move 2.
    player.makeMove();
    expectAtMove(1);
    push("step");
    EXPECT_EQ(enabledButtons(), "bind edit undo ");
    expectAtMove(2);
    // Two presses go from move 2 back to move 0, and the redo below returns to move 1. The saved
    // game must follow each time.
    push("undo");
    push("undo");
    EXPECT_EQ(enabledButtons(), "bind edit redo step ");
    expectAtMove(0);
    push("redo");
    expectAtMove(1);

    push("control");
    EXPECT_TRUE(player.playDeal());
}

TEST_F(DebugPanelTest, HandsSeatZeroToTheComputerAndBack) {
    script.deals = {deals::humanLoses()};
    continueFrom(courseOf(deals::humanSweeps()).at(12));
    const long before = money();
    openPanel();
    push("control");
    push("bind");
    // The title names what the next press does, so "Bind" means that the seat is now the
    // computer's.
    EXPECT_EQ(button("bind")->titleText(), "Bind");
    push("debug");
    EXPECT_THAT(visibleTexts(shownSeat(1)), testing::Contains("4h 7h 8h 10s"));
    push("debug");
    EXPECT_THAT(visibleTexts(shownSeat(1)), testing::Not(testing::Contains("4h 7h 8h 10s")));
    EXPECT_EQ(button("debug")->titleText(), "Enable debug");
    push("control");
    ASSERT_TRUE(player.watchUntil(TestPlayer::isAskedToGoOn));
    // The sweep pays ten stakes to the human's account even though the computer played the seat.
    EXPECT_EQ(money(), before + 10 * stake());

    player.goOn();
    // Round 2 comes without a move by the test, so the computer keeps the seat in the next deal
    // too.
    ASSERT_TRUE(player.watchUntil([] { return state().getRound() == 2; }));
    named("panel", find<ControlPanel>())->setVisible(true);
    // Binding again takes a pause, the press and a resume. Being asked for a turn in round 3 then
    // proves that the seat is the human's once more.
    push("control");
    push("bind");
    push("control");
    EXPECT_TRUE(playToTurnIn(3));
    dropBindAssertions();
}

TEST_F(DebugPanelTest, Fits) {
    expectSoundLayouts("debug-panel", [&] {
        continueFrom(courseOf(deals::humanLoses()).at(8));
        openPanel();
        push("debug");
        push("control");
        step(1.1f);
        return find<ControlPanel>();
    });
}

using DebugPanelThreads = DebugPanelTest;

TEST_F(DebugPanelThreads, ItsButtonsInAnyOrderNeverLeadToAnIllegalMove) {
    // "step" is listed twice, so it is drawn twice as often as any other button.
    const std::array names{"control", "undo", "redo", "step", "step", "bind"};
    // The seed is constant, so a failing run draws the same numbers again.
    std::mt19937 random{7};
    jw::set<DifficultyData>(1);

    // With answers that come at once, and with searches that the next press interrupts.
    for (const bool searches : {false, true}) {
        for (const std::size_t firstMove : {0, 21, 27}) {
            continueFrom(courseOf(deals::humanLoses()).at(firstMove));
            if (searches) {
                // Without a scripted answer the computer players search for their moves.
                script.chooseMove = {};
            }
            openPanel();
            for (int presses = 0; presses < 80; ++presses) {
                // When a move is asked for, one draw in three makes it. Otherwise a button is
                // pressed, even one that is disabled at that moment.
                if (TestPlayer::isAskedToMove() && random() % 3 == 0) {
                    player.makeMove();
                } else {
                    push(names[random() % names.size()]);
                }
                // Half of the time no time passes, so the next press falls into whatever the last
                // one started.
                step(random() % 2 == 0 ? 0.6f : 0);
                // A card played out of turn, or from no hand, makes a state that the rules cannot lead to.
                ASSERT_TRUE(engine::vesko::isReachable(state()));
                ASSERT_THAT(tableFaults(), testing::IsEmpty());
            }
            // The title "Resume" means that the match is paused, and playDeal could not finish it
            // like that.
            if (button("control")->titleText() == "Resume") {
                push("control");
            }
            ASSERT_TRUE(player.playDeal());
        }
    }
    dropBindAssertions();
}

} // namespace
} // namespace vesko
