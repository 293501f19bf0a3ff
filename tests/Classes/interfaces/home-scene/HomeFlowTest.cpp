// The ways from the home screen to the table, and the dialogs that greet the player there.

#include "Classes/common/AppRateDialog.hpp"
#include "Classes/common/InfoDialog.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene/GameScene.hpp"
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"
#include "engine/vesko/VeskoController.hpp"
#include "libraries/stage/base/Clock.hpp"
#include "tests/Classes/interfaces/home-scene/HomeTest.hpp"
#include "tests/Classes/support/SavedGames.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::Contains;

struct HomeFlowTest : HomeTest {
    /// Presses play with a game at a stake of 10K left unfinished, in which it is the player's turn.
    void askAboutSavedGame(long chips) {
        // The record has to be there before play is pressed: with a saved game the press brings up
        // the question, without one it leads to the betting or the money dialog.
        Preferences::getInstance()->saveGame(recordOf(savedDeal));
        jw::set<BetLevelData>(2);
        setMoney(chips);
        goHome();
        click("buttonPlayCasino");
    }

    // Answers to the question: the left button gives the saved game up for a fee, the right one
    // returns to it for nothing.
    static const stage::Node* newGame() { return named("leftButton"); }
    static const stage::Node* goOn() { return named("rightButton"); }

    // Seed 6 is not arbitrary: the first state of its deal has to be one in which the human moves.
    const engine::vesko::State savedDeal = playedDeal(6).front();
};

TEST_F(HomeFlowTest, TheDailyRewardGreetsTheFirstVisitOfARunAndLaterOnesWhenItIsDue) {
    // The clock is fixed so that the reward becomes due by the test's own steps and not by the
    // time of day.
    stage::WallClock::fix(1000 * Day);
    visitHome();
    click("btnReceive");
    visitHome();
    EXPECT_EQ(topDialog(), nullptr);

    // A new run greets the player although the clock has not moved and the reward was received
    // just before.
    restart();
    visitHome();
    EXPECT_NE(topDialog<DailyRewardDialog>(), nullptr);
    back();

    // Just over a day after the receipt, and without a restart: here it is the due time alone that
    // brings the dialog back.
    stage::WallClock::fix(1001 * Day + 1);
    visitHome();
    EXPECT_NE(topDialog<DailyRewardDialog>(), nullptr);
}

TEST_F(HomeFlowTest, TheRequestForARatingLiesOnTopOfTheDailyReward) {
    stage::WallClock::fix(stage::WallClock::now() + 2 * Day);
    // Two days and two more runs lie behind the player when the request for a rating is expected.
    restart();
    restart();
    visitHome();
    ASSERT_NE(topDialog<AppRateDialog>(), nullptr);
    // Closes the upper dialog only; the reward must have been waiting underneath.
    back();
    EXPECT_NE(topDialog<DailyRewardDialog>(), nullptr);
}

TEST_F(HomeFlowTest, PlayOffersAStakeOrElseMoneyAndTheBannerMakesWay) {
    const FakeAds& ads = fakeAds();
    goHome();
    // 1000 is just enough for a stake and 999 is one short, which pins the limit from both sides.
    for (const long chips : {1000, 999}) {
        setMoney(chips);
        // Two presses in one frame must not stack two dialogs.
        clickTwiceInOneFrame(named("buttonPlayCasino"));
        EXPECT_EQ(dialogCount(), 1);
        EXPECT_EQ(topDialog<BettingDialog>() != nullptr, chips == 1000);
        EXPECT_EQ(topDialog<MoneyDialog>() != nullptr, chips == 999);
        EXPECT_FALSE(ads.bannerShown);
        back();
        EXPECT_TRUE(ads.bannerShown);
    }
    EXPECT_THAT(analytics().events, Contains("Home scene: Casino button"));
}

TEST_F(HomeFlowTest, AbandoningAGameCostsTenStakesOnceAndNeverMoreThanThereIs) {
    // The stake is 10K, so the fee is 100K: 350K leaves 250K, while 60K does not cover it and ends
    // at 0, not below.
    for (const auto& [before, after] : {std::pair{350'000, 250'000}, {60'000, 0}}) {
        askAboutSavedGame(before);
        EXPECT_THAT(visibleTexts(), Contains(text("info_dialog_abort_game", {"100K"})));
        // Only the first press may count. A second fee would leave 150K in the first case, and the
        // press on the other button would open the table.
        clickInOneFrame({newGame(), newGame(), goOn()});

        EXPECT_EQ(money(), after);
        EXPECT_FALSE(jw::get<HasSavedGameData>());
        EXPECT_EQ(dialogCount(), 1);
        EXPECT_EQ(topDialog<MoneyDialog>() != nullptr, after == 0);
        EXPECT_EQ(topDialog<BettingDialog>() != nullptr, after > 0);
    }
}

TEST_F(HomeFlowTest, TheFeeAndTheEndOfTheGameAreStoredAsOne) {
    // This leads to the money dialog, which stores nothing as it opens.
    askAboutSavedGame(60'000);
    const int writesBefore = writes().writeCount();
    click(newGame());
    // With two separate writes, a stop between them could leave the fee paid and the game still
    // saved, or the other way round.
    EXPECT_EQ(writes().writeCount(), writesBefore + 1);
}

TEST_F(HomeFlowTest, ContinuingOpensTheSavedDealOnceAndForNothing) {
    askAboutSavedGame(350'000);
    // The mirror image of the test for giving up: the later presses may neither open a second
    // table nor take the fee.
    clickInOneFrame({goOn(), goOn(), newGame()});

    ASSERT_NE(find<GameScene>(), nullptr);
    EXPECT_EQ(engine::vesko::VeskoController::current().getCurrentState()->save(), savedDeal.save());
    EXPECT_EQ(std::ranges::count(analytics().screens, "Game scene"), 1);
    EXPECT_EQ(money(), 350'000);
}

TEST_F(HomeFlowTest, ContinuingAgainDuringTheFadeOpensNoSecondTable) {
    askAboutSavedGame(350'000);
    InfoDialog* question = topDialog<InfoDialog>();
    tap(goOn());
    advance(0.1f);
    // The handler is called directly, so the second answer arrives during the fade whether or not
    // a tap could still reach the dialog.
    question->onButtonPressed(1);
    settle();
    EXPECT_EQ(std::ranges::count(analytics().screens, "Game scene"), 1);
}

TEST_F(HomeFlowTest, ContinuingAGameThatCannotBeReadDealsANewOne) {
    // The record and the flag that announces it are separate values. The question is asked on the
    // strength of the flag, and the unreadable text matters only when the player continues.
    jw::set<SavedGameData>("torn");
    jw::set<HasSavedGameData>(true);
    restart();
    goHome();
    click("buttonPlayCasino");
    click(goOn());
    EXPECT_TRUE(advanceUntil([] { return Preferences::getInstance()->hasSavedGame(); }));
    takeProblems(); // About the saved game.
}

} // namespace
} // namespace vesko
