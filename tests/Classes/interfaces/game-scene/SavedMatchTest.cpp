// Leaving the table, being killed at it, and coming back.

#include "Classes/components/PreferencesFile.hpp"
#include "Classes/interfaces/game-scene/nodes/SeatNode.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "tests/Classes/support/TableTest.hpp"

namespace vesko {
namespace {

using namespace support;

struct SavedMatchTest : TableTest {
    /// Starts again from what is on the disk, without the clean end that `restart` makes.
    void killAndRestart() {
        const std::string onDisk = writableFolder().read(PreferencesFile::Name);
        quit();
        writableFolder().write(PreferencesFile::Name, onDisk);
        restart();
    }

    /// Stops in the frame in which the rules have the last card, and the table has yet to hear of it.
    void playLastCard() {
        const auto course = courseOf(deals::humanWins());
        continueFrom(course.at(course.size() - 2));
        ASSERT_TRUE(player.playUntil([] { return state().isOver(); }));
    }

    static void expectOneWinPaid(long before) {
        EXPECT_EQ(money(), before + 5 * stake());
        EXPECT_EQ(jw::get<WinCountData>(), 1);
        EXPECT_FALSE(jw::get<HasSavedGameData>());
    }
};

TEST_F(SavedMatchTest, AGameContinuedAtAnyMovePlaysToItsEnd) {
    TestPlayer hasty{*this, 0.6f};
    const auto expectSameEnd = [&](const std::vector<State>& course, std::size_t firstMove, std::size_t stride) {
        for (std::size_t move = firstMove; move + 1 < course.size(); move += stride) {
            SCOPED_TRACE(move);
            const long before = money();
            continueFrom(course[move]);
            EXPECT_THAT(tableFaults(), testing::IsEmpty());
            ASSERT_TRUE(hasty.playDeal());
            EXPECT_EQ(state().save(), course.back().save());
            EXPECT_EQ(money() - before, course.back().getPoints(HumanSeat) * stake());
        }
    };
    expectSameEnd(courseOf(deals::humanLoses()), 0, 1);
    // With the human out, and the stand-by at its seat.
    expectSameEnd(courseOf(deals::humanGoesOut()), 24, 3);
    EXPECT_THAT(hasty.faults(), testing::IsEmpty());
}

TEST_F(SavedMatchTest, AKilledGameComesBackWithItsCardsAndPlayers) {
    const auto faces = [] {
        std::vector<std::size_t> indices;
        for (unsigned seat = 0; seat < PlayerCount; ++seat) {
            indices.push_back(shownSeat(seat)->getProfile()->getIndex());
        }
        return indices;
    };
    // With no saved game, continuing starts a match.
    script.deals = {deals::humanWins()};
    continueSavedGame();
    ASSERT_TRUE(playToTurnIn(3));
    const auto before = std::pair{state().save(), faces()};

    killAndRestart();
    EXPECT_TRUE(jw::get<HasSavedGameData>());
    continueSavedGame();
    EXPECT_EQ(std::pair(state().save(), faces()), before);
}

TEST_F(SavedMatchTest, EveryWriteLeavesTheDealEitherOpenOrPaidAndCounted) {
    sitDown({deals::humanSweeps()});
    ASSERT_TRUE(playToTurnIn(1));
    const std::array before{money(), jw::get<MoneyData>(5)};

    // With one write at most in a frame, the disk has never held anything but what a frame ended with.
    int writesBefore = writes().writeCount();
    EXPECT_TRUE(player.playUntil([&] {
        EXPECT_LE(writes().writeCount() - writesBefore, 1);
        writesBefore = writes().writeCount();
        const bool closed = !jw::get<HasSavedGameData>();
        EXPECT_EQ(money() != before[0], closed);
        EXPECT_EQ(jw::get<MoneyData>(5) != before[1], closed);
        EXPECT_EQ(jw::get<WinCountData>(), closed);
        return closed;
    }));
}

TEST_F(SavedMatchTest, TheMoveThatPutsThePlayerOutIsSavedWithItsLoss) {
    sitDown({deals::humanGoesOut()});
    ASSERT_TRUE(playToTurnIn(4));
    EXPECT_TRUE(player.playUntil([] {
        const bool savedAsOut =
            Preferences::getInstance()->getLastSavedGame()->getZorlithState()->isFinished(HumanSeat);
        EXPECT_EQ(jw::get<LossCountData>(), savedAsOut);
        return savedAsOut;
    }));
}

TEST_F(SavedMatchTest, ADealKilledBetweenItsLastCardAndItsPaymentIsPaidOnce) {
    const long before = money();
    playLastCard();
    ASSERT_TRUE(player.watchUntil([] { return named("finishingAnimation", shownSeat(HumanSeat))->isVisible(); }));
    killAndRestart();
    EXPECT_EQ(money(), before);
    ASSERT_TRUE(jw::get<HasSavedGameData>());

    continueSavedGame();
    ASSERT_TRUE(player.playDeal());
    killAndRestart();
    expectOneWinPaid(before);

    // Nothing offers a finished game, but opened all the same it only shows its result again.
    continueSavedGame();
    ASSERT_TRUE(player.playDeal());
    EXPECT_THAT(visibleTexts(), testing::Contains(fmt::format("+{}", 5 * stake())));
    expectOneWinPaid(before);
}

TEST_F(SavedMatchTest, ADealLeftBetweenItsLastCardAndItsPaymentIsPaidOnce) {
    const std::function<void()> waysOut[] = {
        [&] { back(); },
        [&] { sitDown({deals::humanLoses()}); },
        [&] { restart(); },
    };
    for (const auto& leave : waysOut) {
        jw::set<WinCountData>(0);
        const long before = money();
        playLastCard();
        leave();
        expectOneWinPaid(before);
    }
}

TEST_F(SavedMatchTest, LeavingWhileTheCardsFlyNeitherLosesTheDealNorEscapesAnInstantLoss) {
    sitDown({deals::humanWins()});
    step(1);
    back();
    ASSERT_NE(find<HomeScene>(), nullptr);
    continueSavedGame();
    EXPECT_EQ(state().getHands(), deals::humanWins());

    const long before = money();
    sitDown({deals::instantWinFor(2)});
    back();
    EXPECT_EQ(money(), before - 2 * stake());
    EXPECT_FALSE(jw::get<HasSavedGameData>());
}

} // namespace
} // namespace vesko
