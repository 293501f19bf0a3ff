#pragma once

#include <functional>

#include "libraries/stage/base/Geometry.hpp"

namespace vesko {

/// The ads of one network. Lengths are in points. A callback must not be empty, and runs once, on the main thread.
class AdsInterface {
public:
    using InterstitialCallback = std::function<void()>;
    using RewardedVideoCallback = std::function<void(bool rewarded)>;

    virtual ~AdsInterface() = default;

    virtual void showBannerAd() = 0;
    virtual void hideBannerAd() = 0;

    virtual void showNativeExpressAd(float width, float height, float x, float y) = 0;
    virtual void hideNativeExpressAd() = 0;

    /// Calls back when the ad is over, or before returning when none is ready.
    virtual void showInterstitialAd(const InterstitialCallback& callback) = 0;
    virtual bool hasInterstitialAd() const = 0;

    /// Calls back when the video is over, or with false before returning when none is ready.
    virtual void showRewardedVideo(const RewardedVideoCallback& callback) = 0;
    virtual bool hasRewardedVideo() const = 0;

    virtual stage::Size getBannerAdSize() = 0;
};

/// Never has anything to show.
class NullAds : public AdsInterface {
public:
    void showBannerAd() override {}
    void hideBannerAd() override {}
    void showNativeExpressAd(float /*width*/, float /*height*/, float /*x*/, float /*y*/) override {}
    void hideNativeExpressAd() override {}
    void showInterstitialAd(const InterstitialCallback& callback) override { callback(); }
    bool hasInterstitialAd() const override { return false; }
    void showRewardedVideo(const RewardedVideoCallback& callback) override { callback(false); }
    bool hasRewardedVideo() const override { return false; }
    stage::Size getBannerAdSize() override { return {}; }
};

} // namespace vesko
