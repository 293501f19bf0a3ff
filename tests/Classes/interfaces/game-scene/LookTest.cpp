/*
 * Brings the table into chosen moments and checks its layout at each. A test passes a name and a
 * function that sets the scene up and returns the node to look at, so the set-up must be
 * repeatable from the start. Scenes that have come to rest are taken through rest(), while those
 * of the fade and the deal are caught in motion.
 */
#include "tests/Classes/support/Frames.hpp"
#include "tests/Classes/support/TableTest.hpp"

namespace vesko {
namespace {

using namespace support;

struct TableLookTest : TableTest {
    stage::Node* rest() {
        step(1.1f);
        return find<GameScene>();
    }
};

TEST_F(TableLookTest, TheOtherSeatsAreEmptyWhileTheTableFadesIn) {
    GameScene::openScene(true);
    // Stops within the fade-in, when the human's own name is the only player name of its kind to
    // be seen.
    advance(0.45f);
    expectSoundLayout("table-empty", find<GameScene>());
    EXPECT_THAT(visibleTexts(), testing::Contains(text("player_name_me")).Times(1));
}

TEST_F(TableLookTest, ATurnFits) {
    expectSoundLayouts("table-turn", [&] {
        continueFrom(courseOf(deals::humanLoses()).at(20));
        EXPECT_TRUE(playToTurnIn(4));
        // Chooses a card without playing it, so the turn stays open for the check.
        player.chooseMove();
        return rest();
    });
}

TEST_F(TableLookTest, TheLargestWinFits) {
    expectSoundLayouts("table-win", [&] {
        setMoney(123'456'789);
        jw::set<BetLevelData>(BetLevelCount - 1);
        jw::set<LuckyStarData>(true);
        continueFrom(courseOf(deals::humanSweeps()).at(23));
        EXPECT_TRUE(player.playDeal());
        // The sweep pays ten stakes, so 20000000 means a stake of 2,000,000 at the highest level.
        // The star's doubling is shown as a factor and not multiplied in.
        EXPECT_THAT(visibleTexts(), testing::Contains("+20000000 x 2"));
        return rest();
    });
}

TEST_F(TableLookTest, TheDealFits) {
    expectSoundLayouts("table-deal", [&] {
        sitDown({deals::humanLoses()});
        // Long enough for the deal to have begun. It returns the scene directly, as rest() would
        // let the motion end.
        advance(0.3f);
        return find<GameScene>();
    });
}

/// A moment of a deal: the human's turn in a round, or else the end.
struct Moment {
    // Serves as the name of the layout and, shortened, as the name of the test, so it must be
    // unique in both forms.
    std::string name;
    engine::vesko::Hands hands;
    unsigned round = 0;
};

// Each moment becomes a test of its own, so one bad layout does not hide the others.
struct TableMomentTest : TableLookTest, testing::WithParamInterface<Moment> {};

TEST_P(TableMomentTest, Fits) {
    const Moment& moment = GetParam();
    expectSoundLayouts(moment.name, [&] {
        sitDown({moment.hands});
        // Zero is the default round, so a moment given without one is played to the end of its
        // deal.
        if (moment.round == 0) {
            EXPECT_TRUE(player.playDeal());
        } else if (moment.round == engine::vesko::XoRound) {
            // The last card leaves no choice, and goes by itself.
            EXPECT_TRUE(player.playUntil(
                [] { return testing::Value(named<stage::Sprite>("sprRound"), showsFrame("ico-vong6.png")); }));
            // In frames of a player's length, so that a last card slides out as it does for them.
            advance(0.3f);
        } else {
            // In the other rounds the human has a choice, and the table is shown with a card
            // chosen but not yet played.
            EXPECT_TRUE(playToTurnIn(moment.round));
            player.chooseMove();
        }
        return rest();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Table, TableMomentTest,
    testing::Values(
        Moment{"table-round1", deals::humanLoses(), 1}, Moment{"table-round2", deals::humanLoses(), 2},
        Moment{"table-round3", deals::humanLoses(), 3}, Moment{"table-round5", deals::humanLoses(), 5},
        Moment{"table-round6", deals::humanLoses(), 6}, Moment{"table-own-instant-win", deals::instantWinFor(0)},
        Moment{"table-others-instant-win", deals::instantWinFor(4)}, Moment{"table-last-round-won", deals::humanWins()},
        Moment{"table-last-round-lost", deals::humanLoses()}, Moment{"table-going-out", deals::humanGoesOut()},
        Moment{"table-sweep", deals::humanSweeps()}, Moment{"table-paying-for-all", deals::humanPaysForAll()},
        Moment{"table-spared", deals::humanIsSpared()}),
    [](const auto& test) {
        // GoogleTest allows no hyphens in test names, so "table-own-instant-win" becomes
        // "owninstantwin". The cut relies on each name starting with "table-".
        std::string name = test.param.name.substr(std::string_view{"table-"}.size());
        std::erase(name, '-');
        return name;
    });

} // namespace
} // namespace vesko
