/*
 * Plays the part of an ad network by keeping a little state and showing panels on the director's
 * overlay. A call first changes the full-screen state, then the banners if all kinds are shown,
 * and last gets its answer; a method without one yields an empty `Value`. Loading sets a flag,
 * showing uses it up, and the panel's callback sends the results from a separate thread. Panels
 * are held weakly, so one that has gone by itself needs no bookkeeping.
 */
#include "desktop/ads/StandInAds.hpp"

#include <cmath>
#include <utility>

#include "desktop/Screen.hpp"
#include "desktop/ads/AdPanels.hpp"

namespace desktop {
namespace {

using stage::AdResult;
using stage::Value;

/// In density-independent pixels.
constexpr int AutomaticHeight = 50;

int toPixels(int sizeCode) {
    if (sizeCode == stage::AdFullWidth) {
        return static_cast<int>(screenPixels().width);
    }
    const int length = sizeCode == stage::AdAutomaticHeight ? AutomaticHeight : sizeCode;
    return static_cast<int>(std::lround(static_cast<float>(length) * screenDensity()));
}

// The ratio of the heights serves for widths too. With a window 320 points high on 720 pixels, 75
// pixels become 33.3 points.
float toPoints(int pixels) {
    return static_cast<float>(pixels) * stage::Director::instance().windowSize().height / screenPixels().height;
}

stage::Size sizeOf(const Value& widthCode, const Value& heightCode) {
    return {toPoints(toPixels(widthCode.toInt())), toPoints(toPixels(heightCode.toInt()))};
}

void takeDown(const stage::WeakRef<stage::Node>& panel) {
    if (const auto node = panel.lock()) {
        node->removeFromParent();
    }
}

// A removed panel may still be alive while something else holds it, so the parent is checked as
// well.
bool isUp(const stage::WeakRef<stage::Node>& panel) {
    const auto node = panel.lock();
    return node && node->parent();
}

} // namespace

StandInAds::StandInAds(AdPlaceholders shown, stage::ResultListener report)
    : shown_{shown}, report_{std::move(report)} {}

// The full-screen panel's callbacks use `this`, so it must go before the object does. `reporter_`
// is the last member and is therefore destroyed first: it joins its thread while `report_` still
// exists.
StandInAds::~StandInAds() {
    takeDown(fullScreenPanel_);
    for (const auto& [id, banner] : banners_) {
        takeDown(banner.panel);
    }
}

Value StandInAds::call(std::string_view method, const Value& argument) {
    changeFullScreenAd(method);
    if (shown_ == AdPlaceholders::All) {
        changeBanner(method, argument);
    }
    return answer(method, argument);
}

Value StandInAds::answer(std::string_view method, const Value& argument) const {
    if (method == "hasInterstitialAd") {
        return interstitialLoaded_ && !isUp(fullScreenPanel_);
    }
    if (method == "hasRewardedAd") {
        return videoLoaded_ && !isUp(fullScreenPanel_);
    }
    if (method == "getSizeInPixels") {
        return toPixels(argument.toInt());
    }
    if (method == "getRealScreenWidthInPixels") {
        return static_cast<int>(screenPixels().width);
    }
    if (method == "getRealScreenHeightInPixels") {
        return static_cast<int>(screenPixels().height);
    }
    return {};
}

// `std::exchange` runs only when the method matches, and it uses up the load: a second show
// without a new load does nothing. A kind that the settings leave out never counts as loaded.
void StandInAds::changeFullScreenAd(std::string_view method) {
    if (method == "loadInterstitialAd") {
        interstitialLoaded_ = shown_ == AdPlaceholders::All;
    } else if (method == "loadRewardedAd") {
        videoLoaded_ = shown_ != AdPlaceholders::None;
    } else if (method == "showInterstitialAd" && std::exchange(interstitialLoaded_, false)) {
        showPanel(createInterstitialPanel([this] { report({AdResult::InterstitialAdClosed}); }));
    } else if (method == "showRewardedAd" && std::exchange(videoLoaded_, false)) {
        // The reward comes first, or the game would take the video for closed early.
        showPanel(createVideoPanel([this] { report({AdResult::RewardedVideoClosed}); },
                                   [this] {
                                       report({AdResult::RewardedVideoCompleted, AdResult::RewardedVideoClosed});
                                   }));
    }
}

void StandInAds::showPanel(stage::Node* panel) {
    constexpr int AboveBanners = 1;
    takeDown(std::exchange(fullScreenPanel_, panel));
    stage::Director::instance().overlay()->addChild(panel, AboveBanners);
}

void StandInAds::changeBanner(std::string_view method, const Value& argument) {
    // Some calls pass a map with the id in "Param1", others the bare id.
    const std::string id = (argument.as<stage::ValueMap>() ? argument["Param1"] : argument).toString();
    if (method == "createBannerAd" || method == "createNativeExpressAd") {
        // An id that already exists keeps its banner, size and place.
        banners_.try_emplace(id, sizeOf(argument["Param2"], argument["Param3"]));
    } else if (method == "createNativeAdvancedAd") {
        banners_.try_emplace(id, sizeOf(argument["Param4"], argument["Param5"]));
    }
    if (!banners_.contains(id)) {
        return;
    }

    Banner& banner = banners_.at(id);
    stage::Node* overlay = stage::Director::instance().overlay();
    if (method == "moveAd") {
        banner.topLeft = {toPoints(argument["Param2"].toInt()), toPoints(argument["Param3"].toInt())};
    } else if (method == "showAd" && !isUp(banner.panel)) {
        banner.panel = createBannerPanel(banner.size);
        overlay->addChild(banner.panel.lock());
    } else if (method == "hideAd" || method == "destroyAd") {
        takeDown(banner.panel);
    }

    if (const auto panel = banner.panel.lock()) {
        // The game counts from the top, the scene from the bottom: with an overlay 320 high, a top
        // of 10 and a height of 50, y is 260. This runs after showing too, so an earlier move is
        // honoured.
        panel->setPosition({banner.topLeft.x, overlay->contentSize().height - banner.topLeft.y - banner.size.height});
    }
    if (method == "destroyAd") {
        // Comes last, because `banner` refers into the map.
        banners_.erase(id);
    }
}

// Emptying `reporter_` joins the previous thread, so the caller blocks until the earlier results
// are delivered. The listener must not call this from that thread, which cannot join itself.
void StandInAds::report(std::vector<AdResult> results) {
    // The earlier results are out before these set off.
    reporter_ = {};
    reporter_ = std::jthread{[this, results = std::move(results)] {
        for (const AdResult result : results) {
            report_(static_cast<int>(result), "");
        }
    }};
}

} // namespace desktop
