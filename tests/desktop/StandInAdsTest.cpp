/*
 * Runs the game's ads service over the desktop placeholders and judges the result by pixels,
 * callbacks and counted input. start() installs a host with the wanted kind of placeholders and
 * builds the service; the tests then show ads, let time pass with step() and look at the white
 * scene below. A video's answer arrives in rewarded_, which stays empty until the callback has
 * run.
 */
#include <optional>

#include "Classes/services/AdsBuilder.hpp"
#include "desktop/Host.hpp"
#include "desktop/ads/AdPanels.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "tests/Classes/support/Installation.hpp"
#include "tests/support/StageTest.hpp"

namespace desktop {
namespace {

/// The game's own ads service over the stand-in, above a white scene that counts the input that reaches it.
class StandInAdsThreads : public support::StageTest {
protected:
    StandInAdsThreads() : StageTest{{960, 640}} {
        support::restartGameData();
        stage::Files::instance().addSearchPath("Resources-main");
        vesko::LanguageSwitcher::getInstance()->initialize();

        auto* touches = stage::TouchListener::create();
        // Counts the touch, and the comparison then gives true, which claims it.
        touches->onBegan = [this](auto&, auto&) { return ++inputs_ > 0; };
        auto* keys = stage::KeyListener::create();
        // One handler serves both events, so a full key stroke that got through would count twice.
        keys->onPressed = keys->onReleased = [this](auto, auto&) { ++inputs_; };
        stage::Node* table = add(stage::ColorLayer::create(stage::Color::White));
        director().events().addListener(touches, table);
        director().events().addListener(keys, table);
    }
    // This body runs before the members are destroyed, so ads_ still exists while the game data is
    // shut down.
    ~StandInAdsThreads() override { support::quitGameData(); }

    void start(AdPlaceholders shown) {
        Settings settings;
        settings.adPlaceholders = shown;
        // The host comes first, so that the service is built over this test's settings.
        installHost(settings, "");
        ads_ = vesko::AdsBuilder{vesko::AdsBuilder::Type::Admob}.setBannerAdId("banner").build();
    }

    void showVideo() {
        // Forgets the last answer, or awaitReward() could return it for the new video.
        rewarded_.reset();
        ads_->showRewardedVideo([this](bool rewarded) { rewarded_ = rewarded; });
    }

    bool awaitReward() {
        // Waits for the next video as well as for the answer, so that a test can show another one
        // at once.
        EXPECT_TRUE(waitUntil([&] { return rewarded_ && ads_->hasRewardedVideo(); }));
        // If the wait ran out without an answer, value() throws and the test fails there.
        return rewarded_.value();
    }

    // Takes the last child of the overlay, so the panel to close has to be that one. This also
    // holds for an interstitial when a banner is shown after it.
    void tapClose() { tap(director().overlay()->children().back()->childByName("close")); }
    // The scene is plain white, so another colour means that a panel lies over the point.
    bool covers(stage::Point point) { return pixel(point) != stage::Color::White; }

    std::unique_ptr<vesko::AdsInterface> ads_;
    std::optional<bool> rewarded_;
    int inputs_ = 0;
};

TEST_F(StandInAdsThreads, TheSettingNamesTheKindsThatAreShown) {
    using enum AdPlaceholders;
    for (const AdPlaceholders shown : {None, Rewarded, All}) {
        start(shown);
        ads_->showBannerAd();
        EXPECT_EQ(ads_->hasRewardedVideo(), shown != None);
        EXPECT_EQ(ads_->hasInterstitialAd(), shown == All);
        EXPECT_EQ(covers({5, 5}), shown == All);
    }
}

TEST_F(StandInAdsThreads, AVideoTakesAllInputAndRewardsAfterThreeSeconds) {
    start(AdPlaceholders::Rewarded);
    showVideo();
    tap(stage::Point{240, 160});
    pressKey(stage::Key::Enter);
    // Stops 0.2 seconds short of the end, where the video must still be up and the tap and the key
    // must not have reached the scene. The next step makes up the rest.
    step(VideoSeconds - 0.2f);
    EXPECT_TRUE(covers({5, 5}));
    EXPECT_EQ(inputs_, 0);

    step(0.2f);
    EXPECT_TRUE(awaitReward());
    EXPECT_FALSE(covers({5, 5}));
}

TEST_F(StandInAdsThreads, AVideoClosedEarlyEarnsNothing) {
    start(AdPlaceholders::Rewarded);
    showVideo();
    tapClose();
    EXPECT_FALSE(awaitReward());

    showVideo();
    pressBack();
    // The callback overwrites rewarded_, so a video that ran on after being closed would turn the
    // answer to true here.
    step(VideoSeconds);
    EXPECT_FALSE(awaitReward());
    EXPECT_EQ(inputs_, 0);
}

TEST_F(StandInAdsThreads, AnInterstitialWaitsToBeClosedAndABannerLiesAtTheBottom) {
    start(AdPlaceholders::All);
    bool over = false;
    ads_->showInterstitialAd([&] { over = true; });
    ads_->showBannerAd();
    // A minute passes without the interstitial closing itself, since its close button can still be
    // tapped afterwards.
    step(60);
    tapClose();
    EXPECT_TRUE(waitUntil([&] { return over; }));

    const stage::Size banner = ads_->getBannerAdSize();
    // For a banner of 320 by 50, the points tested are {1, 1} and {319, 49} inside it and {1, 51}
    // just above it.
    EXPECT_TRUE(covers({1, 1}) && covers(banner.at({1, 1}) - stage::Point{1, 1}));
    EXPECT_FALSE(covers({1, banner.height + 1}));
    ads_->hideBannerAd();
    EXPECT_FALSE(covers({1, 1}));
}

TEST_F(StandInAdsThreads, ThePanelsGoWithTheService) {
    start(AdPlaceholders::All);
    ads_->showBannerAd();
    showVideo();
    step();
    ads_.reset();
    // Lets the full length of the video pass: a callback still pending after the service is gone
    // would fill rewarded_.
    step(VideoSeconds);
    EXPECT_FALSE(covers({5, 5}));
    EXPECT_EQ(rewarded_, std::nullopt);
}

} // namespace
} // namespace desktop
