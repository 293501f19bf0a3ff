#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Classes/services/AdsInterface.hpp"

namespace vesko {

/// Gathers the ids that an ad network has given the game, and makes that network's service.
class AdsBuilder {
public:
    enum class Type : std::int32_t { None = 0, Admob = 1, Unity = 3 };

    explicit AdsBuilder(Type type) : type_{type} {}

    AdsBuilder& setAppAdId(std::string_view id) { return set(appAdId_, id); }
    AdsBuilder& setBannerAdId(std::string_view id) { return set(bannerAdId_, id); }
    AdsBuilder& setNativeExpressAdId(std::string_view id) { return set(nativeExpressAdId_, id); }
    AdsBuilder& setNativeAdvancedAdId(std::string_view id) { return set(nativeAdvancedAdId_, id); }
    AdsBuilder& setInterstitialAdId(std::string_view id) { return set(interstitialAdId_, id); }
    AdsBuilder& setRewardedVideoId(std::string_view id) { return set(rewardedVideoId_, id); }

    /// Only `Admob` shows ads. The other types from 0 to 3 give a `NullAds`, and any beyond them null.
    std::unique_ptr<AdsInterface> build() const;

private:
    AdsBuilder& set(std::string& member, std::string_view id) {
        member = id;
        return *this;
    }

    Type type_;
    std::string appAdId_;
    std::string bannerAdId_;
    std::string nativeExpressAdId_;
    std::string nativeAdvancedAdId_;
    std::string interstitialAdId_;
    std::string rewardedVideoId_;
};

} // namespace vesko
