/*
 * Tests the ad service through the real plug-in bridge, with a scripted plug-in that records calls
 * and reports results. A test builds the service, shows an ad, reports result codes and then steps
 * a frame, since results must take effect in the frame and not in the report itself. What the
 * callbacks were told gathers in one list of notes, which is compared with the plug-in's calls to
 * see rewards, reloading and clean-up.
 */
#include "Classes/services/GoogleAds.hpp"

#include <optional>

#include "Classes/services/AdsBuilder.hpp"
#include "Classes/services/ServiceLocator.hpp"
#include "libraries/stage/host/PlatformProtocol.hpp"
#include "tests/support/ScriptedPlugin.hpp"
#include "tests/support/StageTest.hpp"

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::string>;

constexpr int InterstitialClosed = 63;
constexpr int VideoClosed = 74;
constexpr int VideoCompleted = 75;

/// The real bridge, with a plug-in that has every ad ready, on a screen of two pixels to the point.
class GoogleAdsThreads : public support::StageTest {
protected:
    // A size code of -1 gives 960 pixels and any other gives 100, so at two pixels to the point
    // the banner measures 480 by 50 points.
    GoogleAdsThreads() : StageTest{{960, 640}} {
        host_.answerWith("hasInterstitialAd", true);
        host_.answerWith("hasRewardedAd", true);
        host_.answerWith("getRealScreenWidthInPixels", 960);
        host_.answerWith("getRealScreenHeightInPixels", 640);
        host_.answer("getSizeInPixels", [](const stage::Value& code) { return code.toInt() == -1 ? 960 : 100; });
    }

    // Building the service already makes calls to the plug-in. They are dropped here, so a test
    // sees just what its own steps cause.
    void start() {
        ads_.emplace("app", "banner", "express", "advanced", Ids{"A", "B"}, Ids{"V"});
        host_.takeCalls();
    }

    /// The calls of the plug-in that the results lead to.
    Ids deliver(const std::vector<int>& codes) {
        // Earlier calls are dropped first, so an early reaction to the report would show up as a
        // note or a call before the step. The calls returned are those made during the step.
        host_.takeCalls();
        const Ids heardBefore = heard_;
        host_.report(codes);
        EXPECT_EQ(heard_, heardBefore) << "A result took effect on the plug-in's thread";
        EXPECT_THAT(host_.takeCalls(), IsEmpty());
        step();
        return host_.takeCalls();
    }

    AdsInterface::RewardedVideoCallback noteReward(const std::string& name) {
        // The name is captured by value because the callback may run long after the argument is
        // gone.
        return [this, name](bool rewarded) { heard_.push_back(name + (rewarded ? " earned" : " missed")); };
    }

    // The service is declared after the plug-in, so it is destroyed while the plug-in is still
    // there.
    support::ScriptedPlugin host_{"AdsAdmob"};
    std::optional<GoogleAds> ads_;
    Ids heard_;
};

TEST_F(GoogleAdsThreads, TheBuiltServiceLoadsItsAdsAndPlacesAHiddenBanner) {
    using enum AdsBuilder::Type;
    // Two of the types and the number 2 build a service that does nothing, while the number 4
    // below builds none at all, so a caller can get a null pointer.
    for (const auto type : {None, AdsBuilder::Type{2}, Unity}) {
        EXPECT_TRUE(dynamic_cast<NullAds*>(AdsBuilder{type}.build().get()));
    }
    EXPECT_EQ(AdsBuilder{AdsBuilder::Type{4}}.build(), nullptr);

    const auto ads =
        AdsBuilder{Admob}.setAppAdId("app").setBannerAdId("b").setInterstitialAdId("i").setRewardedVideoId("v").build();
    // The banner's position of 540 is the screen's 640 pixels less its height of 100. No showAd
    // call is in the list, so it stays hidden.
    EXPECT_THAT(host_.takeCalls(),
                ElementsAre(R"(initialize("app"))", R"(loadInterstitialAd("i"))", R"(loadRewardedAd("v"))",
                            R"(createBannerAd({Param1:"b" Param2:-1 Param3:-2}))", "getRealScreenWidthInPixels()",
                            "getRealScreenHeightInPixels()", "getSizeInPixels(-1)", "getSizeInPixels(-2)",
                            R"(moveAd({Param1:"b" Param2:0 Param3:540}))"));
    EXPECT_EQ(ads->getBannerAdSize(), (stage::Size{480, 50}));
}

TEST_F(GoogleAdsThreads, NativeAdsAreSizedInDpAndPlacedInPixels) {
    support::ScriptedPlugin platform{stage::PlatformProtocol::PluginName};
    // At four pixels to the dp, 101 points are 202 pixels or 50.5 dp, cut to 50, and 51 points
    // become 25. Positions skip the division: 10.9 points are 21.8 pixels, cut to 21.
    platform.answerWith("getMainScreenScale", 4.0);
    start();
    ads_->showNativeExpressAd(101, 51, 10.9f, 20);
    ads_->showNativeAdvancedAd({}, "wide", 200, 100, 1, 2, {});
    EXPECT_THAT(host_.takeCalls(),
                ElementsAre(R"(createNativeExpressAd({Param1:"express" Param2:50 Param3:25}))", R"(showAd("express"))",
                            R"(moveAd({Param1:"express" Param2:21 Param3:40}))",
                            testing::HasSubstr(R"("advanced" Param2:0 Param3:"wide" Param4:100 Param5:50)"),
                            R"(showAd("advanced"))", R"(moveAd({Param1:"advanced" Param2:2 Param3:4}))"));
}

TEST_F(GoogleAdsThreads, AnInterstitialCallsBackWhenItClosesAndTheIdsTakeTurns) {
    start();
    // The callback asks for a second ad while the closing of the first is being handled. The calls
    // of that request join the same delivery, so only the last call is checked there. Building the
    // service loaded "A", so the next loads are "B" and then "A" again.
    ads_->showInterstitialAd([&] {
        heard_.push_back("first");
        ads_->showInterstitialAd([&] { heard_.push_back("added meanwhile"); });
    });
    EXPECT_THAT(deliver({0, 62, 64, VideoCompleted}), IsEmpty());
    EXPECT_THAT(heard_, IsEmpty());

    EXPECT_EQ(deliver({InterstitialClosed}).back(), R"(loadInterstitialAd("B"))");
    EXPECT_THAT(deliver({InterstitialClosed}), ElementsAre(R"(loadInterstitialAd("A"))"));
    EXPECT_THAT(heard_, ElementsAre("first", "added meanwhile"));
}

TEST_F(GoogleAdsThreads, TheFirstResultOfAVideoDecidesTheReward) {
    start();
    ads_->showRewardedVideo(noteReward("a"));
    ads_->showRewardedVideo(noteReward("b"));
    // Completion settles both waiting callbacks but loads nothing; the new video is loaded on
    // closing. For "c" the closing comes first, so the completion after it must not turn the miss
    // into a reward.
    EXPECT_THAT(deliver({VideoCompleted}), IsEmpty());
    EXPECT_THAT(deliver({VideoClosed}), ElementsAre(R"(loadRewardedAd("V"))"));

    ads_->showRewardedVideo(noteReward("c"));
    deliver({VideoClosed, VideoCompleted});
    EXPECT_THAT(heard_, ElementsAre("a earned", "b earned", "c missed"));
}

TEST_F(GoogleAdsThreads, WithNothingReadyItCallsBackAtOnceAndLoadsAgain) {
    host_.answerWith("hasInterstitialAd", false);
    host_.answerWith("hasRewardedAd", false);
    // The service is built anew because ads are loaded when it is built. "A" was taken then, so
    // the failed interstitial asks for "B". With no video ids, the failed video is followed by no
    // load call.
    ads_.emplace("app", "", "", "", Ids{"A", "B"}, Ids{});
    host_.takeCalls();
    ads_->showInterstitialAd([&] { heard_.push_back("over"); });
    ads_->showRewardedVideo(noteReward("video"));
    EXPECT_THAT(heard_, ElementsAre("over", "video missed"));
    EXPECT_THAT(host_.takeCalls(), ElementsAre("hasInterstitialAd()", R"(loadInterstitialAd("B"))", "hasRewardedAd()"));
}

TEST_F(GoogleAdsThreads, OnAHostWithoutThePluginNothingIsEverReady) {
    // An empty factory leaves the service without a plug-in to ask, and it must then answer
    // callbacks with a miss and not keep them waiting.
    stage::PluginBridge::instance().define("AdsAdmob", {});
    start();
    ads_->showRewardedVideo(noteReward("video"));
    EXPECT_THAT(heard_, ElementsAre("video missed"));
    EXPECT_FALSE(ads_->hasInterstitialAd());
}

TEST_F(GoogleAdsThreads, AResultThatOutlivesTheServiceDoesNothing) {
    start();
    ads_->showRewardedVideo(noteReward("old"));
    // The results are reported but no frame is stepped, so they are still waiting when the service
    // is destroyed.
    host_.report({VideoCompleted, VideoClosed});
    ads_.reset();
    EXPECT_FALSE(host_.isLoaded());

    // The next service lies at the same address.
    start();
    ads_->showRewardedVideo(noteReward("new"));
    // This frame reaches the old results. Had they known their service by its address alone, they
    // would now reward "new".
    step();
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(GoogleAdsThreads, AServiceThatReplacesAnotherKeepsItsPlugin) {
    const AdsBuilder builder{AdsBuilder::Type::Admob};
    ServiceLocator::registerAdsAdmob(builder.build());
    // The second service is built before the first is replaced, so for a moment both exist. The
    // first one's destruction must not unload the plug-in that the second now uses.
    ServiceLocator::registerAdsAdmob(builder.build());
    ASSERT_TRUE(host_.isLoaded());
    ServiceLocator::getAllAds()[0]->showRewardedVideo(noteReward("video"));
    deliver({VideoCompleted});
    EXPECT_THAT(heard_, ElementsAre("video earned"));

    ServiceLocator::deregisterAds();
    EXPECT_FALSE(host_.isLoaded());
}

} // namespace
} // namespace vesko
