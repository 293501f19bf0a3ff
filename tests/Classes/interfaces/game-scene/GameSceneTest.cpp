// The buttons around the play.

#include "Classes/common/AppRateDialog.hpp"
#include "Classes/common/ExpandedMenu.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "libraries/stage/base/Clock.hpp"
#include "tests/Classes/support/TableTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::Contains;

struct GameSceneTest : TableTest {
    // Puts an instant win for seat 3 in front of the given deals and plays it out, leaving the
    // table waiting for the continue button with the given deals still in the script.
    void finishADeal(std::deque<Hands> next = {}) {
        next.push_front(deals::instantWinFor(3));
        sitDown(next);
        ASSERT_TRUE(player.playDeal());
    }

    // Confirms the question, after which the video waits in the fake ads until a test calls its
    // callback with whether it was watched.
    void askForLuckyStar() {
        click("onLuckyStarButtonPressed");
        click(showing("info_dialog_yes"));
    }

    FakeAds& ads = fakeAds();
};

TEST_F(GameSceneTest, ANewGameFromItsOwnStakeDialogStartsAndPlaysOn) {
    ads.bannerShown = true;
    sitDown({deals::humanLoses(), deals::humanWins()});
    EXPECT_FALSE(ads.bannerShown);
    ASSERT_TRUE(playToTurnIn(2));
    // Taken in the middle of the first deal, so the final sum also shows that leaving this deal
    // costs nothing.
    const long before = money();

    click("bettingButton");
    click("level1Button");
    click("playButton");
    EXPECT_EQ(state().getHands(), deals::humanWins());
    EXPECT_THAT(visibleTexts(named("bettingButton")), Contains("5K"));
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        // The new table replaces one that had players of its own, and each seat must still have a
        // player registered afterwards.
        EXPECT_NE(engine::core::ControllerManager::getInstance()->getPlayer(seat), nullptr) << seat;
    }
    ASSERT_TRUE(player.playDeal());
    // 25,000 is five times the new stake of 5K.
    EXPECT_EQ(money(), before + 25'000);
    EXPECT_THAT(analytics().screens, Contains("Game scene").Times(2));
}

TEST_F(GameSceneTest, ADialogHoldsTheMatchAndTheMenuOpensAndCloses) {
    continueFrom(courseOf(deals::humanLoses()).at(1));
    click("onSettingButtonPressed");
    // Ten steps of a second each would be ample for the computers to move, so an equal state shows
    // that the open dialog holds them.
    const auto held = state().save();
    for (int frame = 0; frame < 10; ++frame) {
        step(1);
    }
    EXPECT_EQ(state().save(), held);
    back();

    click("buttonMenu");
    step(0.1f);
    EXPECT_TRUE(find<ExpandedMenu>()->isShowed());
    click("buttonMenu");
    EXPECT_TRUE(playToTurnIn(2));
}

TEST_F(GameSceneTest, ContinueTakesOnePressInTwoSecondsAndALateInterstitialDealsNothing) {
    finishADeal({deals::instantWinFor(1), deals::humanWins(), deals::humanLoses()});
    ads.interstitialReady = true;
    player.goOn();
    sounds().takeEffects();
    // One second after the first press lies within the two seconds, so the click makes no sound
    // and takes no deal.
    stage::WallClock::fix(stage::WallClock::now() + 1);
    click("continueButton");
    EXPECT_THAT(sounds().effects(), testing::IsEmpty());
    EXPECT_EQ(script.deals.size(), 3);

    player.goOn();
    EXPECT_EQ(script.deals.size(), 2) << "A second press does not wait for the ad";
    // The ad of the first press ends only after the second press has dealt, and must not deal
    // again.
    ads.interstitials.at(0)();
    ASSERT_TRUE(player.playDeal());
    // The clock goes back an hour, which must not make the next press look too early.
    stage::WallClock::fix(stage::WallClock::now() - 3600);
    player.goOn();
    // The old callback is called once more while the new press waits for its own ad. Only that
    // second ad, below, may bring the next deal.
    ads.interstitials.at(0)();
    EXPECT_EQ(script.deals.size(), 2);

    ads.interstitials.at(1)();
    EXPECT_EQ(state().getHands(), deals::humanWins());
}

TEST_F(GameSceneTest, AdsThatEndAfterTheTableHasGoneDoNothing) {
    finishADeal({deals::humanWins()});
    ads.interstitialReady = true;
    askForLuckyStar();
    player.goOn();
    pressBack();
    // Called first while the table is being left and again once it has gone. The callbacks outlive
    // the table, so they must not act on it.
    ads.interstitials.at(0)();
    settle();
    ads.interstitials.at(0)();
    ads.videos.at(0)(true);
    settle();

    EXPECT_NE(find<HomeScene>(), nullptr);
    // The deal is still in the script, so neither call of the late ad has dealt it.
    EXPECT_EQ(script.deals.size(), 1);
    EXPECT_EQ(showing("lucky_star_success"), nullptr);
    EXPECT_FALSE(jw::get<LuckyStarData>());
}

TEST_F(GameSceneTest, TheLuckyStarDoublesOneWin) {
    continueFrom(courseOf(deals::humanSweeps()).at(18));
    const long before = money();
    // The cancelled video comes first and must grant nothing. Only the one watched to the end
    // lights the glow.
    for (const bool watched : {false, true}) {
        askForLuckyStar();
        ads.videos.back()(watched);
        settle();
        EXPECT_NE(showing(watched ? "lucky_star_success" : "info_dialog_ads_cancelled"), nullptr);
        EXPECT_EQ(jw::get<LuckyStarData>(), watched);
        back();
        EXPECT_EQ(named("luckyStarGlow")->isVisible(), watched);
    }
    ASSERT_TRUE(player.playDeal());
    // A sweep pays ten stakes, and the star makes it twenty. Both the star and its glow are used
    // up by that win.
    EXPECT_EQ(money(), before + 20 * stake());
    EXPECT_FALSE(jw::get<LuckyStarData>());
    EXPECT_FALSE(named("luckyStarGlow")->isVisible());
}

TEST_F(GameSceneTest, TheMatchIsOverWhenTheChipsNoLongerCoverTheStake) {
    setMoney(3 * stake());
    // The first loss takes two of the three stakes and leaves exactly one. The same loss then
    // finds only that one, so the chips end at 0 and not below.
    finishADeal({deals::instantWinFor(3)});
    ASSERT_TRUE(named("continueButton")->isVisible()) << "Exactly the stake is enough";
    player.goOn();
    ASSERT_TRUE(player.playDeal());
    EXPECT_FALSE(named("continueButton")->isVisible());
    EXPECT_EQ(money(), 0);
    EXPECT_THAT(visibleTexts(), Contains("0"));

    ads.interstitialReady = true;
    click("gameOverButton");
    EXPECT_EQ(find<HomeScene>(), nullptr);
    // The way home waits for the ad to end.
    ads.interstitials.at(0)();
    settle();
    EXPECT_NE(find<HomeScene>(), nullptr);
}

TEST_F(GameSceneTest, ARatingThatIsDueIsAskedForOnlyAfterAWin) {
    const auto isAskedAtTheEnd = [&] {
        // Stops at whichever comes first, the request to go on or a dialog, so that a missing
        // dialog ends the wait too.
        EXPECT_TRUE(player.watchUntil([] { return TestPlayer::isAskedToGoOn() || topDialog(); }));
        return topDialog<AppRateDialog>() != nullptr;
    };
    // The human's seat hears nothing of an instant loss, and must not remember the win before it.
    sitDown({deals::humanSweeps(), deals::instantWinFor(3)});
    ASSERT_TRUE(player.playDeal());
    // The rating is made due only after the won deal has ended, so that this win cannot ask for it
    // and the instant loss is what is tested.
    jw::set<AppRateLaunchCountData>(5);
    jw::set<AppRateTimeData>(1);
    player.goOn();
    EXPECT_FALSE(isAskedAtTheEnd());

    for (const bool wins : {false, true}) {
        const auto course = courseOf(wins ? deals::humanWins() : deals::humanLoses());
        // The last state of a course is the finished deal, so the one before it is a single move
        // from the end.
        continueFrom(course.at(course.size() - 2));
        EXPECT_EQ(isAskedAtTheEnd(), wins);
    }
}

} // namespace
} // namespace vesko
