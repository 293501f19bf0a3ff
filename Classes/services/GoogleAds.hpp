#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Classes/services/AdsInterface.hpp"
#include "plugin/AdmobProtocolAds.hpp"

namespace vesko {

/// Shows ads through the host's ads plug-in. It keeps an interstitial and a rewarded video loaded, taking its ids in
/// turn, and holds the callers' callbacks until the plug-in reports the end of the ad.
class GoogleAds : public AdsInterface {
public:
    GoogleAds(std::string appAdId, std::string bannerAdId, std::string nativeExpressAdId,
              std::string nativeAdvancedAdId, const std::vector<std::string>& interstitialAdIds,
              const std::vector<std::string>& rewardedVideoIds);
    GoogleAds(const GoogleAds&) = delete;
    GoogleAds& operator=(const GoogleAds&) = delete;
    /// The callbacks that still wait are never called, and results that are on their way do nothing.
    ~GoogleAds() override;

    void showBannerAd() override;
    void hideBannerAd() override;
    void showNativeExpressAd(float width, float height, float x, float y) override;
    void hideNativeExpressAd() override;
    void showInterstitialAd(const InterstitialCallback& callback) override;
    bool hasInterstitialAd() const override;
    void showRewardedVideo(const RewardedVideoCallback& callback) override;
    bool hasRewardedVideo() const override;
    stage::Size getBannerAdSize() override;

    virtual void showNativeAdvancedAd(morvanti::plugin::ads::admob::NativeAdAdvancedType type,
                                      const std::string& layout, float width, float height, float x, float y,
                                      const morvanti::StringMap& assets);
    virtual void hideNativeAdvancedAd();

    void loadInterstitialAd();
    void loadRewardedVideo();

    /// These call the waiting callbacks, oldest first, and also those that are added meanwhile.
    void flushInterstitialAdCallbacks();
    void flushRewardedVideoCallbacks(bool rewarded);

private:
    void listenForResults();
    void onResult(stage::AdResult result);
    void showAt(const std::string& adId, float x, float y);

    std::string appAdId_;
    std::string bannerAdId_;
    std::string nativeExpressAdId_;
    std::string nativeAdvancedAdId_;
    std::deque<std::string> interstitialAdIds_;
    std::deque<std::string> rewardedVideoIds_;
    std::deque<InterstitialCallback> interstitialAdCallbacks_;
    std::deque<RewardedVideoCallback> rewardedVideoCallbacks_;
    morvanti::plugin::ads::AdmobProtocolAds plugin_;
    /// Expires with the service.
    std::shared_ptr<void> lifeline_ = std::make_shared<char>();
};

} // namespace vesko
