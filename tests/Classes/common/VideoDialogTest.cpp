#include "Classes/common/VideoDialog.hpp"

#include <limits>

#include "Classes/common/InfoDialog.hpp"
#include "Classes/common/RewardedVideo.hpp"
#include "Classes/services/ServiceLocator.hpp"
#include "desktop/ads/AdPanels.hpp"
#include "libraries/stage/base/Census.hpp"
#include "libraries/stage/widgets/Text.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;

constexpr std::string_view WatchButton = "onWatchAdsButtonPressed";

struct VideoDialogTest : GameTest {
    VideoDialogTest() {
        setMoney(1500);
        dialog = open(VideoDialog::openNode());
    }

    // Delivers a result to the latest video, so one must have been started first. The settling
    // lets the dialogs finish closing and opening.
    void finishVideo(bool watched) {
        ads.videos.back()(watched);
        settle();
    }

    void expectPaidOnceAndTold() {
        // The starting sum of 1500 plus one reward of 20000 gives 21500, so a second payment would
        // show.
        EXPECT_EQ(money(), 21500);
        EXPECT_EQ(dialogCount(), 1);
        EXPECT_THAT(visibleTexts(), Contains(text("received_money_with_amount", {"20000"})));
    }

    // Initialised before the constructor's body runs, so the fake is in place when the dialog
    // opens.
    FakeAds& ads = fakeAds();
    VideoDialog* dialog;
};

TEST_F(VideoDialogTest, AWatchedVideoPaysAndANoticeTakesTheDialogsPlace) {
    EXPECT_EQ(named<stage::Text>("rewardLabel")->string(), "+20000 chip");
    EXPECT_THAT(analytics().screens, ElementsAre("Money dialog"));

    click(WatchButton);
    // Neither the back action nor a tap outside may dismiss the waiting dialog while the result is
    // still due.
    back();
    tap(stage::Point{5, 5});
    ASSERT_NE(topDialog<WaitingDialog>(), nullptr);
    const float angle = named("waitingRun")->rotation();
    advance(0.15f);
    // A turn of 90 degrees in 0.15 seconds is 600 degrees a second.
    EXPECT_NEAR(named("waitingRun")->rotation() - angle, 90, 1);

    finishVideo(true);
    expectPaidOnceAndTold();
}

TEST_F(VideoDialogTest, AVideoOnTheLargestSumOfChipsKeepsIt) {
    // Adding the reward to this sum would overflow, so it has to stay at the limit.
    setMoney(std::numeric_limits<long>::max());
    click(WatchButton);
    finishVideo(true);
    EXPECT_EQ(money(), std::numeric_limits<long>::max());
}

TEST_F(VideoDialogTest, ACancelledVideoClosesBothDialogsAndPaysNothing) {
    click(WatchButton);
    finishVideo(false);
    EXPECT_EQ(money(), 1500);
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(VideoDialogTest, WithoutAVideoANoticeOpensAboveIt) {
    ads.videoReady = false;
    click(WatchButton);
    EXPECT_NE(showing("info_dialog_no_ads"), nullptr);
    click("leftButton");
    EXPECT_EQ(topDialog(), dialog);
}

TEST_F(VideoDialogTest, TwoTapsStartOneVideoAndTwoResultsPayOnce) {
    clickTwiceInOneFrame(named(WatchButton));
    // While one video is running, a request from anywhere else is refused too.
    EXPECT_FALSE(showRewardedVideo([](bool) {}));
    ASSERT_EQ(ads.videos.size(), 1);

    // The same callback is called twice, here and in finishVideo(), but only the first call may
    // pay.
    ads.videos[0](true);
    finishVideo(true);
    expectPaidOnceAndTold();
    // The result has released the hold, so a new video can start.
    EXPECT_TRUE(showRewardedVideo([](bool) {}));
}

TEST_F(VideoDialogTest, AResultBeforeTheWaitingDialogIsUpLeavesNothingOpenOrHeld) {
    // Calls the handler directly, without the settling that would let the waiting dialog come up
    // before the result.
    dialog->onWatchAdsButtonPressed();
    finishVideo(true);
    expectPaidOnceAndTold();

    struct InstantAds : FakeAds {
        // Answers inside the call itself, before the caller has got its return value.
        void showRewardedVideo(const RewardedVideoCallback& callback) override { callback(false); }
    };
    ServiceLocator::registerAdsAdmob(std::make_unique<InstantAds>());
    back();
    // Counted with no dialog open, so an equal count at the end shows that no callback and dialog
    // keep each other alive.
    const std::size_t nodes = stage::Census::nodes;
    open(VideoDialog::openNode());
    click(WatchButton);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(stage::Census::nodes, nodes) << "Something still holds the dialogs";
}

TEST_F(VideoDialogTest, AResultThatOutlivesItsSceneStillPays) {
    click(WatchButton);
    // A weak reference does not prolong the dialog's life, so it can prove that the dialog died
    // with its scene before the result came.
    const stage::WeakRef gone{dialog};
    director().runScene(stage::Scene::create());
    settle();
    ASSERT_EQ(gone.lock(), nullptr);

    finishVideo(true);
    expectPaidOnceAndTold();
}

using DesktopVideoThreads = GameTest;

TEST_F(DesktopVideoThreads, TheStandInPaysOnlyForAVideoThatRunsToItsEnd) {
    const auto startVideo = [&] {
        ASSERT_TRUE(waitUntil([] { return ServiceLocator::getAllAds().front()->hasRewardedVideo(); }));
        open(VideoDialog::openNode());
        click(WatchButton);
        ASSERT_NE(topDialog<WaitingDialog>(), nullptr);
    };
    setMoney(1500);
    startVideo();
    // Leaving the video early counts as not watched, so the sum stays at 1500.
    pressBack();
    ASSERT_TRUE(waitUntil([] { return dialogCount() == 0; }));
    EXPECT_EQ(money(), 1500);

    startVideo();
    advance(desktop::VideoSeconds);
    ASSERT_TRUE(waitUntil([] { return showing("received_money_with_amount"); }));
    // The restart shows that the reward was saved and not only held in memory.
    restart();
    EXPECT_EQ(money(), 21500);
}

TEST_F(VideoDialogTest, Layout) {
    expectSoundLayouts("video", [&] { return open(VideoDialog::openNode()); });
    expectSoundLayouts("waiting", [&] {
        fakeAds();
        open(VideoDialog::openNode());
        click(WatchButton);
        return topDialog<WaitingDialog>();
    });

    expectSoundLayouts("video-stand-in", [&] {
        open(VideoDialog::openNode());
        click(WatchButton);
        advance(0.2f);
        return director().overlay();
    });
}

} // namespace
} // namespace vesko
