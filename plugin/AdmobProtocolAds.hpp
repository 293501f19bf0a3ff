#pragma once

#include <memory>
#include <string>
#include <utility>

#include "libraries/stage/host/AdCodes.hpp"
#include "plugin/CallFunction.hpp"
#include "plugin/NativeAdAdvanced.hpp"

namespace morvanti::plugin::ads {

struct AdmobAdState;

/// A view of the ads plug-in, with an operation for each of its methods and a few built on those. All views of one
/// plug-in share their state. Over no plug-in, nothing is ever ready or shown.
///
/// Widths and heights are size codes (see `stage::AdFullWidth`); x and y are pixels from the top left of the screen.
class AdmobProtocolAds {
public:
    using Id = const std::string&;
    using Pair = std::pair<int, int>;

    struct AdSize {
        static const AdSize Banner;
        static const AdSize LargeBanner;
        static const AdSize MediumRectangle;
        static const AdSize FullBanner;
        static const AdSize Leaderboard;
        static const AdSize Skyscraper;
        static const AdSize SmartBanner;

        const std::string& getDescription() const { return id; }
        operator const std::string&() const { return id; }

        std::string id;
        int width;
        int height;
    };

    explicit AdmobProtocolAds(std::shared_ptr<stage::Plugin> plugin) : plugin_{std::move(plugin)} {}

    void setResultListener(stage::ResultListener listener);

    void initialize(Id applicationId) { call("initialize", applicationId); }
    void addTestDevice(Id deviceId) { call("addTestDevice", deviceId); }
    void configMediationAdColony(const StringMap& settings) { call("configMediationAdColony", settings); }

    // Ads that stay on the screen. An id keeps the size of its first creation until it is destroyed.

    void createBannerAd(Id adId, int width, int height);
    void createNativeExpressAd(Id adId, int width, int height);
    void createNativeAdvancedAd(Id adId, admob::NativeAdAdvancedType type, const std::string& layout, int width,
                                int height, const StringMap& assets);
    void destroyAd(Id adId);
    void showAd(Id adId) { call("showAd", adId); }
    void hideAd(Id adId) { call("hideAd", adId); }
    void moveAd(Id adId, int x, int y) { call("moveAd", adId, x, y); }
    void moveAd(Id adId, stage::AdPosition position);

    /// (0, 0) for an id that was not created.
    Pair getAdSize(Id adId) const;
    Pair getAdSizeInPixels(Id adId) const;
    int getSizeInPixels(int code) const { return call<int>("getSizeInPixels", code); }
    /// Where the top left corner of an ad of this size goes.
    Pair computeAdViewPosition(stage::AdPosition position, int width, int height) const;

    // The current banner and the current native express ad: those last shown in this way.

    void showBannerAd(Id adId, int width, int height);
    void showBannerAd(Id adId, const AdSize& size, stage::AdPosition position);
    void moveBannerAd(stage::AdPosition position);
    void moveBannerAd(int x, int y);
    void hideBannerAd();
    int getBannerWidthInPixels() const;
    int getBannerHeightInPixels() const;

    void showNativeExpressAd(Id adId, int width, int height);
    void showNativeExpressAd(Id adId, int width, int height, stage::AdPosition position);
    void showNativeExpressAd(Id adId, int width, int height, int x, int y);
    void moveNativeExpressAd(stage::AdPosition position);
    void moveNativeExpressAd(int x, int y);
    void hideNativeExpressAd();

    // Ads that fill the screen. Their end is reported to the result listener.

    void loadInterstitialAd(Id adUnitId) { call("loadInterstitialAd", adUnitId); }
    void showInterstitialAd() { call("showInterstitialAd"); }
    bool hasInterstitialAd() const { return call<bool>("hasInterstitialAd"); }

    void loadRewardedAd(Id adUnitId) { call("loadRewardedAd", adUnitId); }
    void showRewardedAd() { call("showRewardedAd"); }
    bool hasRewardedAd() const { return call<bool>("hasRewardedAd"); }

private:
    template <class Result = void, class... Arguments>
    Result call(std::string_view method, const Arguments&... arguments) const {
        return detail::callFunction<Result>(plugin_.get(), method, arguments...);
    }

    AdmobAdState& getAdState() const;

    std::shared_ptr<stage::Plugin> plugin_;
};

} // namespace morvanti::plugin::ads
