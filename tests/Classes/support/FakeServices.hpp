#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/services/AdsInterface.hpp"
#include "Classes/services/AnalyticsInterface.hpp"

namespace support {

/// An ad network whose ads run until the test ends them.
struct FakeAds : vesko::NullAds {
    bool videoReady = true;
    bool interstitialReady = false;
    bool bannerShown = false;
    /// The callbacks of the ads that were started; call one to end its ad: `ads.videos.at(0)(true)`.
    std::vector<RewardedVideoCallback> videos;
    std::vector<InterstitialCallback> interstitials;

    void showBannerAd() override { bannerShown = true; }
    void hideBannerAd() override { bannerShown = false; }

    bool hasRewardedVideo() const override { return videoReady; }
    void showRewardedVideo(const RewardedVideoCallback& callback) override {
        videoReady ? videos.push_back(callback) : callback(false);
    }

    bool hasInterstitialAd() const override { return interstitialReady; }
    void showInterstitialAd(const InterstitialCallback& callback) override {
        interstitialReady ? interstitials.push_back(callback) : callback();
    }
};

/// Keeps what the screens report.
struct AnalyticsRecorder : vesko::NullAnalytics {
    mutable std::vector<std::string> screens;
    /// Each as "category: action".
    mutable std::vector<std::string> events;

    void trackScreen(Text name) const override { screens.push_back(name); }
    void trackEvent(Text category, Text action, Text, float) const override {
        events.push_back(category + ": " + action);
    }
};

} // namespace support
