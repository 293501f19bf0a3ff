/*
 * Checks the two ways to get chips in the money dialog: a free grant at once, and a larger one
 * after a video. The fixture starts with 750 chips and an open dialog. The fake ads keep the
 * callback of each started video, and a test ends a video by calling it with true for watched or
 * false for cancelled.
 */
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"

#include "libraries/stage/widgets/Text.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;

constexpr std::string_view FreeButton = "onPlayButtonPressed";
constexpr std::string_view WatchButton = "onWatchAdsButtonPressed";

struct MoneyDialogTest : GameTest {
    MoneyDialogTest() {
        setMoney(750);
        open(MoneyDialog::openNode());
    }

    FakeAds& ads = fakeAds();
};

TEST_F(MoneyDialogTest, TheFreeGrantReplacesTheBalanceAndLeadsToOneStakeDialog) {
    EXPECT_EQ(named<stage::Text>("freeLabel")->string(), "+2000 chip");
    clickTwiceInOneFrame(named(FreeButton));
    // The balance is replaced, not added to: 2000 and not 2750.
    EXPECT_EQ(money(), 2000);
    EXPECT_THAT(analytics().screens, ElementsAre("Money dialog", "Betting dialog"));
    EXPECT_NE(showing("betting_dialog_play"), nullptr);
    EXPECT_TRUE(named<stage::Widget>("playButton")->isEnabled());

    back();
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(MoneyDialogTest, TwoTapsStartOneVideoWhoseGrantReplacesTheBalance) {
    EXPECT_EQ(named<stage::Text>("rewardLabel")->string(), "+20000 chip");
    clickTwiceInOneFrame(named(WatchButton));
    // With a video started, the free button grants nothing either.
    click(FreeButton);
    EXPECT_EQ(money(), 750);
    ASSERT_EQ(ads.videos.size(), 1);

    ads.videos[0](true);
    settle();
    EXPECT_EQ(money(), 20000);
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_THAT(visibleTexts(), Contains(text("received_money_with_amount", {"20000"})));
}

TEST_F(MoneyDialogTest, AResultThatOutlivesItsScenePaysOnce) {
    click(WatchButton);
    // Shows that the dialog is really destroyed before the result arrives, so the grant cannot
    // depend on it.
    const stage::WeakRef gone{find<MoneyDialog>()};
    director().runScene(stage::Scene::create());
    settle();
    ASSERT_EQ(gone.lock(), nullptr);

    ads.videos.at(0)(true);
    EXPECT_EQ(money(), 20000);
    setMoney(35000);
    // A repeated result must be ignored; otherwise the 35'000 chips would fall back to 20'000.
    ads.videos.at(0)(true);
    EXPECT_EQ(money(), 35000);
}

TEST_F(MoneyDialogTest, NeitherTheBackKeyNorACancelledVideoGrantsAnything) {
    back();
    EXPECT_EQ(dialogCount(), 0);

    open(MoneyDialog::openNode());
    click(WatchButton);
    ads.videos.at(0)(false);
    settle();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(money(), 750);
}

TEST_F(MoneyDialogTest, Layout) {
    expectSoundLayouts("money", [&] { return open(MoneyDialog::openNode()); });
}

} // namespace
} // namespace vesko
