/*
 * Drives the ads plug-in and joins its results to the callers' callbacks. Showing a full-screen ad
 * queues the callback; the plug-in later reports a result code, which is posted to the main
 * thread, where onResult empties the matching queue and loads the next ad after a close. If no ad
 * is ready, the callback runs at once. Banner and native ads have no callbacks and go straight to
 * the plug-in.
 */
#include "Classes/services/GoogleAds.hpp"

#include <utility>

#include "Classes/Utility.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "plugin/MorvantiPluginManager.hpp"

namespace vesko {
namespace {

using morvanti::plugin::AdsPluginType;
using morvanti::plugin::MorvantiPluginManager;

// The cast drops the fraction: 50.9 becomes 50.
int wholeDp(float points) {
    return static_cast<int>(convertPointToDp(points));
}

int wholePixels(float points) {
    return static_cast<int>(convertPointToPixel(points));
}

// The queue must not be empty. The element is moved out first because pop_front destroys it.
template <class T>
T takeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

/// The id whose turn it is; it goes to the back of the queue.
const std::string& nextId(std::deque<std::string>& ids) {
    // From the ids a, b, c this gives a and leaves b, c, a. The reference points into the queue
    // and holds only until that element is taken out again.
    return ids.emplace_back(takeFront(ids));
}

} // namespace

GoogleAds::GoogleAds(std::string appAdId, std::string bannerAdId, std::string nativeExpressAdId,
                     std::string nativeAdvancedAdId, const std::vector<std::string>& interstitialAdIds,
                     const std::vector<std::string>& rewardedVideoIds)
    : appAdId_{std::move(appAdId)}, bannerAdId_{std::move(bannerAdId)},
      nativeExpressAdId_{std::move(nativeExpressAdId)}, nativeAdvancedAdId_{std::move(nativeAdvancedAdId)},
      interstitialAdIds_(interstitialAdIds.begin(), interstitialAdIds.end()),
      rewardedVideoIds_(rewardedVideoIds.begin(), rewardedVideoIds.end()),
      plugin_{MorvantiPluginManager::getInstance()->loadAdsPlugin(AdsPluginType::Admob)} {
    plugin_.initialize(appAdId_);
    loadInterstitialAd();
    loadRewardedVideo();
    // The listener can come after the loads, because onResult acts on ads that closed or were
    // completed, not on ads that were loaded.
    listenForResults();
    plugin_.createBannerAd(bannerAdId_, stage::AdFullWidth, stage::AdAutomaticHeight);
    plugin_.moveAd(bannerAdId_, stage::AdPosition::Bottom);
}

GoogleAds::~GoogleAds() {
    MorvantiPluginManager::getInstance()->unloadAdsPlugin(AdsPluginType::Admob);
}

void GoogleAds::listenForResults() {
    // The weak pointer lets a posted task find out that the service is gone before it uses this.
    // It does not keep the service alive, so the service must be destroyed on the thread that runs
    // the posted tasks.
    const auto handle = [this, lifeline = std::weak_ptr{lifeline_}](int code) {
        if (!lifeline.expired()) {
            onResult(stage::AdResult{code});
        }
    };
    // The listener may run on any thread, so it touches nothing of the service.
    plugin_.setResultListener([handle, &mainThread = stage::Director::instance().scheduler()](int code, const auto&) {
        // The task gets its own copy of the handle together with the code, so it does not depend
        // on the listener still being there when it runs.
        mainThread.post(std::bind_front(handle, code));
    });
}

void GoogleAds::onResult(stage::AdResult result) {
    // Codes that match no case are ignored.
    switch (result) {
    case stage::AdResult::InterstitialAdClosed:
        flushInterstitialAdCallbacks();
        loadInterstitialAd();
        break;
    case stage::AdResult::RewardedVideoClosed:
        // If the completion was reported first, it has already emptied the queue with true, and
        // this call finds nothing to do. Otherwise the video was closed early and the waiting
        // callers get false.
        flushRewardedVideoCallbacks(false);
        loadRewardedVideo();
        break;
    case stage::AdResult::RewardedVideoCompleted: flushRewardedVideoCallbacks(true); break;
    }
}

void GoogleAds::showBannerAd() {
    plugin_.showAd(bannerAdId_);
}

void GoogleAds::hideBannerAd() {
    plugin_.hideAd(bannerAdId_);
}

stage::Size GoogleAds::getBannerAdSize() {
    // Asks for the same two size codes that the banner was created with, and turns the plug-in's
    // pixels into the game's points.
    const auto points = [this](int code) {
        return convertPixelToPoint(static_cast<float>(plugin_.getSizeInPixels(code)));
    };
    return {points(stage::AdFullWidth), points(stage::AdAutomaticHeight)};
}

void GoogleAds::showNativeExpressAd(float width, float height, float x, float y) {
    plugin_.createNativeExpressAd(nativeExpressAdId_, wholeDp(width), wholeDp(height));
    showAt(nativeExpressAdId_, x, y);
}

void GoogleAds::hideNativeExpressAd() {
    plugin_.hideAd(nativeExpressAdId_);
}

void GoogleAds::showNativeAdvancedAd(morvanti::plugin::ads::admob::NativeAdAdvancedType type, const std::string& layout,
                                     float width, float height, float x, float y, const morvanti::StringMap& assets) {
    plugin_.createNativeAdvancedAd(nativeAdvancedAdId_, type, layout, wholeDp(width), wholeDp(height), assets);
    showAt(nativeAdvancedAdId_, x, y);
}

void GoogleAds::hideNativeAdvancedAd() {
    plugin_.hideAd(nativeAdvancedAdId_);
}

// The position goes to the plug-in in whole pixels, unlike the sizes of native ads, which go in
// density-independent pixels.
void GoogleAds::showAt(const std::string& adId, float x, float y) {
    plugin_.showAd(adId);
    plugin_.moveAd(adId, wholePixels(x), wholePixels(y));
}

void GoogleAds::loadInterstitialAd() {
    if (!interstitialAdIds_.empty()) {
        plugin_.loadInterstitialAd(nextId(interstitialAdIds_));
    }
}

bool GoogleAds::hasInterstitialAd() const {
    return plugin_.hasInterstitialAd();
}

void GoogleAds::showInterstitialAd(const InterstitialCallback& callback) {
    if (hasInterstitialAd()) {
        // Queued before the ad is shown, so that the callback is waiting whenever the close is
        // reported.
        interstitialAdCallbacks_.push_back(callback);
        plugin_.showInterstitialAd();
    } else {
        // The caller goes on without an ad, and a new load is requested for the next time.
        callback();
        loadInterstitialAd();
    }
}

void GoogleAds::flushInterstitialAdCallbacks() {
    while (!interstitialAdCallbacks_.empty()) {
        // The callback leaves the queue before it runs, so it may queue another or flush again
        // without being called twice.
        takeFront(interstitialAdCallbacks_)();
    }
}

void GoogleAds::loadRewardedVideo() {
    if (!rewardedVideoIds_.empty()) {
        plugin_.loadRewardedAd(nextId(rewardedVideoIds_));
    }
}

bool GoogleAds::hasRewardedVideo() const {
    return plugin_.hasRewardedAd();
}

void GoogleAds::showRewardedVideo(const RewardedVideoCallback& callback) {
    if (hasRewardedVideo()) {
        rewardedVideoCallbacks_.push_back(callback);
        plugin_.showRewardedAd();
    } else {
        // No video was seen, so there is no reward.
        callback(false);
        loadRewardedVideo();
    }
}

void GoogleAds::flushRewardedVideoCallbacks(bool rewarded) {
    while (!rewardedVideoCallbacks_.empty()) {
        takeFront(rewardedVideoCallbacks_)(rewarded);
    }
}

} // namespace vesko
