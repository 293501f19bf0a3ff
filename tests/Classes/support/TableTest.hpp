#pragma once

#include "Classes/Money.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene/GameScene.hpp"
#include "engine/vesko/Script.hpp"
#include "engine/vesko/VeskoController.hpp"
#include "tests/Classes/support/GameTest.hpp"
#include "tests/Classes/support/SavedGames.hpp"
#include "tests/Classes/support/TableFaults.hpp"
#include "tests/Classes/support/TestPlayer.hpp"
#include "tests/support/Deals.hpp"

namespace support {

/// The fixture of a test at the table, with fixed deals and computer players that answer at once.
/// It also fails when the table has ever differed from the rules while `player` looked.
class TableTest : public GameTest {
protected:
    using State = engine::vesko::State;

    void TearDown() override {
        EXPECT_THAT(player.faults(), testing::IsEmpty());
        GameTest::TearDown();
    }

    /// Opens a new match, whose first deal is then under way.
    void sitDown(std::deque<engine::vesko::Hands> deals) {
        script.deals = std::move(deals);
        vesko::GameScene::openScene(true);
        skipFade();
    }

    void continueSavedGame() {
        vesko::GameScene::openScene(false);
        skipFade();
        step();
    }

    void skipFade() {
        do {
            step(0.25f);
        } while (director().isFading());
    }

    void continueFrom(const State& saved) {
        // A table that is still open would save over it, until it starts to fade out.
        vesko::GameScene::openScene(false);
        step(0);
        vesko::Preferences::getInstance()->saveGame(recordOf(saved));
        skipFade();
        step();
    }

    static const State& state() { return *engine::vesko::VeskoController::current().getCurrentState(); }
    static long stake() { return vesko::currentStake(); }

    [[nodiscard]] bool playToTurnIn(unsigned round) {
        return player.playUntil([=] { return TestPlayer::isAskedToMove() && state().getRound() == round; });
    }

    /// Every state of the deal, as the seats of this fixture play it.
    static std::vector<State> courseOf(const engine::vesko::Hands& hands) {
        std::vector course{State{hands, 0}};
        for (State next = course.back(); !next.isOver(); course.push_back(next)) {
            next.applyAction(next.getActions().front());
        }
        return course;
    }

    engine::vesko::Script script;
    TestPlayer player{*this};
};

} // namespace support
