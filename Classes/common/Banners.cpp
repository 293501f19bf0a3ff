/*
 * Passes banner calls on to the registered ad networks and skips null entries in their list.
 */
#include "Classes/common/Banners.hpp"

#include "Classes/services/ServiceLocator.hpp"

namespace vesko {
namespace {

void tellAllAds(void (AdsInterface::*operation)()) {
    for (AdsInterface* ads : ServiceLocator::getAllAds()) {
        if (ads) {
            (ads->*operation)();
        }
    }
}

} // namespace

void showFirstBanner() {
    // `front()` needs a list with at least one entry, though that entry may be null.
    if (AdsInterface* first = ServiceLocator::getAllAds().front()) {
        first->showBannerAd();
    }
}

void showAllBanners() {
    tellAllAds(&AdsInterface::showBannerAd);
}

void hideAllBanners() {
    tellAllAds(&AdsInterface::hideBannerAd);
}

} // namespace vesko
