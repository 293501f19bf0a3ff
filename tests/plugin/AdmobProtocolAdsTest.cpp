/*
 * Checks the ads wrapper against a scripted plugin that records the calls it gets and answers them
 * from a table. Tests call the wrapper and compare the recorded text, which shows how parameters
 * are packed and in what order commands go out. The screen and the unit scale are scripted too, so
 * positions can be worked out by hand. The plugin manager is shared by the whole process, so its
 * own test also covers loading, unloading and ending.
 */
#include "plugin/AdmobProtocolAds.hpp"

#include <gmock/gmock.h>

#include "plugin/MorvantiPluginManager.hpp"
#include "tests/support/ScriptedPlugin.hpp"

namespace morvanti::plugin::ads {
namespace {

using stage::AdPosition;
using testing::ElementsAre;
using Pair = AdmobProtocolAds::Pair;

MorvantiPluginManager::Loaded loadAds() {
    return MorvantiPluginManager::getInstance()->loadAdsPlugin(AdsPluginType::Admob);
}

/// A screen of 1005 by 600 pixels, with two of them to each unit of a size code.
class AdsPlugin : public testing::Test {
protected:
    AdsPlugin() {
        host_.answerWith("getRealScreenWidthInPixels", 1005);
        host_.answerWith("getRealScreenHeightInPixels", 600);
        host_.answer("getSizeInPixels", [](const stage::Value& code) { return 2 * code.toInt(); });
    }

    // Declared before the wrapper, because members are built in this order and the wrapper loads
    // the plugin as it is built.
    support::ScriptedPlugin host_{"AdsAdmob"};
    AdmobProtocolAds ads_{loadAds()};
};

TEST(PluginManager, LoadsRegisteredTypesOnceUntilTheyAreUnloaded) {
    const support::ScriptedPlugin host{"AdsAdmob"};
    auto* manager = MorvantiPluginManager::getInstance();
    EXPECT_EQ(manager->loadAdsPlugin(AdsPluginType{2}), nullptr);
    EXPECT_EQ(manager->loadSharePlugin(SharePluginType{1}), nullptr);
    EXPECT_FALSE(host.isLoaded());

    // A second load gives the plugin that is already there. Unloading a type that was not loaded
    // leaves it alone.
    EXPECT_EQ(loadAds(), loadAds());
    manager->unloadSharePlugin(SharePluginType{1});
    EXPECT_TRUE(host.isLoaded());
    manager->unloadAdsPlugin(AdsPluginType::Admob);
    EXPECT_FALSE(host.isLoaded());

    loadAds();
    MorvantiPluginManager::end();
    EXPECT_FALSE(host.isLoaded());
    // After the end, the manager can be fetched anew and load again.
    EXPECT_NE(loadAds(), nullptr);
}

TEST_F(AdsPlugin, OneParameterGoesAsItIsAndSeveralAreNumbered) {
    admob::NativeAdAdvancedDetailBuilder details;
    details.setUsingBody(true).setUsingBodyId("text").setUsingHealine(false);
    ads_.showRewardedAd();
    ads_.addTestDevice("7");
    ads_.configMediationAdColony({{"zone", "a"}});
    ads_.createNativeAdvancedAd("ad", admob::NativeAdAdvancedType{2}, "wide", 30, -2, details.build());
    // A single argument is passed bare, and several become a map with keys counted from `Param1`.
    // In the details the body's id takes the place of its plain flag, and a flag without an id is
    // sent as text.
    EXPECT_THAT(host_.takeCalls(),
                ElementsAre("showRewardedAd()", R"(addTestDevice("7"))", R"(configMediationAdColony({zone:"a"}))",
                            R"(createNativeAdvancedAd({Param1:"ad" Param2:2 Param3:"wide" Param4:30 Param5:-2 )"
                            R"(Param6:{asset_body:"text" asset_headline:"false"}}))"));
}

TEST_F(AdsPlugin, APositionIsWorkedOutFromTheScreenAndTheAd) {
    // The ad leaves 5 pixels across and is 3 too high.
    host_.answerWith("getRealScreenHeightInPixels", 97);
    // The ad takes 1000 by 100 pixels of 1005 by 97, so 5 and -3 are left over. Centring halves
    // them towards zero to 2 and -1, and y counts from the top. The last value is no known
    // position and gives the origin.
    const Pair corners[] = {{2, -1}, {2, 0}, {0, 0}, {5, 0}, {2, -3}, {0, -3}, {5, -3}, {0, 0}};
    for (int position = 0; const Pair& corner : corners) {
        EXPECT_EQ(ads_.computeAdViewPosition(AdPosition{position++}, 500, 50), corner) << position;
        EXPECT_THAT(host_.takeCalls(), ElementsAre("getRealScreenWidthInPixels()", "getRealScreenHeightInPixels()",
                                                   "getSizeInPixels(500)", "getSizeInPixels(50)"));
    }
}

TEST_F(AdsPlugin, AnAdKeepsItsFirstSizeUntilItOrItsPluginIsGone) {
    ads_.createBannerAd("ad", 320, 50);
    ads_.createNativeExpressAd("ad", 1, 2);
    // A second wrapper finds the size as well, so sizes belong to the loaded plugin and not to the
    // wrapper. The later ad of the same name did not replace 320 by 50.
    EXPECT_EQ(AdmobProtocolAds{loadAds()}.getAdSizeInPixels("ad"), Pair(640, 100));

    ads_.destroyAd("ad");
    EXPECT_EQ(ads_.getAdSize("ad"), Pair(0, 0));
    ads_.createNativeExpressAd("ad", 1, 2);
    EXPECT_EQ(ads_.getAdSize("ad"), Pair(1, 2));

    // Lets go of the plugin before the manager ends and unloads it.
    ads_ = AdmobProtocolAds{nullptr};
    MorvantiPluginManager::end();
    EXPECT_EQ(AdmobProtocolAds{loadAds()}.getAdSize("ad"), Pair(0, 0));
}

TEST_F(AdsPlugin, TheCurrentBannerAndNativeAdAreKeptApart) {
    const auto commands = [this] {
        auto calls = host_.takeCalls();
        // Leaves out the questions about screen and size, so only commands are compared.
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("get"); });
        return calls;
    };
    ads_.showBannerAd("b", AdmobProtocolAds::AdSize::MediumRectangle, AdPosition::BottomRight);
    ads_.showNativeExpressAd("n", 100, 80, 3, 4);
    // At the bottom right, x is 1005 - 640 = 365 and y is 600 - 500 = 100. Coordinates given as
    // numbers are passed on unchanged.
    EXPECT_THAT(commands(), ElementsAre(R"(createBannerAd({Param1:"b" Param2:320 Param3:250}))", R"(showAd("b"))",
                                        R"(moveAd({Param1:"b" Param2:365 Param3:100}))",
                                        R"(createNativeExpressAd({Param1:"n" Param2:100 Param3:80}))", R"(showAd("n"))",
                                        R"(moveAd({Param1:"n" Param2:3 Param3:4}))"));

    ads_.moveBannerAd(1, 2);
    ads_.moveNativeExpressAd(AdPosition::BottomLeft);
    ads_.hideBannerAd();
    ads_.hideNativeExpressAd();
    // These calls name no ad, so each kind must remember the one it showed last. The native ad is
    // 160 pixels high, which puts it at 600 - 160 = 440.
    EXPECT_THAT(commands(),
                ElementsAre(R"(moveAd({Param1:"b" Param2:1 Param3:2}))", R"(moveAd({Param1:"n" Param2:0 Param3:440}))",
                            R"(hideAd("b"))", R"(hideAd("n"))"));
    // Hiding the banner does not forget its size.
    EXPECT_EQ(Pair(ads_.getBannerWidthInPixels(), ads_.getBannerHeightInPixels()), Pair(640, 500));
}

} // namespace
} // namespace morvanti::plugin::ads
