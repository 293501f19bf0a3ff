/*
 * Turns the chosen ad type and the collected ids into an ad service that the caller owns.
 */
#include "Classes/services/AdsBuilder.hpp"

#include "Classes/services/GoogleAds.hpp"

namespace vesko {

std::unique_ptr<AdsInterface> AdsBuilder::build() const {
    if (type_ == Type::Admob) {
        return std::make_unique<GoogleAds>(appAdId_, bannerAdId_, nativeExpressAdId_, nativeAdvancedAdId_,
                                           std::vector{interstitialAdId_}, std::vector{rewardedVideoId_});
    }
    // The test is a range, so the unnamed value 2 also gives a `NullAds`. A value such as 4 or -1
    // falls through to null.
    if (Type::None <= type_ && type_ <= Type::Unity) {
        return std::make_unique<NullAds>();
    }
    return nullptr;
}

} // namespace vesko
