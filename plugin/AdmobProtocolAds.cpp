/*
 * Keeps, for each plug-in, the sizes of the ads created and which banner and native express ad
 * were shown last, and places ads by a named position. Showing an ad records it as current,
 * creates it and then shows it, so that a later move or hide needs no id. A move to a named
 * position looks up the recorded size, has the host turn it into pixels and passes the resulting
 * corner to the `moveAd` that takes coordinates.
 */
#include "plugin/AdmobProtocolAds.hpp"

#include <map>
#include <unordered_map>

namespace morvanti::plugin::ads {

using AdSize = AdmobProtocolAds::AdSize;
using Pair = AdmobProtocolAds::Pair;
using stage::AdPosition;

// Each constant holds a string and is set up while the program starts, so the initializer of a
// static in another file can't count on it.
const AdSize AdSize::Banner{"0", 320, 50};
const AdSize AdSize::LargeBanner{"1", 320, 100};
const AdSize AdSize::MediumRectangle{"2", 320, 250};
const AdSize AdSize::FullBanner{"3", 468, 60};
const AdSize AdSize::Leaderboard{"4", 728, 90};
const AdSize AdSize::Skyscraper{"5", 120, 600};
// These two are codes and not lengths, so they must go through `getSizeInPixels` before any
// arithmetic.
const AdSize AdSize::SmartBanner{"6", stage::AdFullWidth, stage::AdAutomaticHeight};

struct AdmobAdState {
    struct Current {
        std::string id;
        int width = 0;
        int height = 0;
    };

    std::unordered_map<std::string, Pair> adSizes;
    Current banner;
    Current nativeExpress;
};

// Adds an empty record at first use, even for a query. The weak keys keep no plug-in alive, and
// views over no plug-in share one record. References stay valid while the map grows.
AdmobAdState& AdmobProtocolAds::getAdState() const {
    // By owner and not by address, so that a new plug-in never inherits the state of one that lay in its place.
    static std::map<std::weak_ptr<stage::Plugin>, AdmobAdState, std::owner_less<>> states;
    return states[plugin_];
}

void AdmobProtocolAds::setResultListener(stage::ResultListener listener) {
    if (plugin_) {
        plugin_->setResultListener(std::move(listener));
    }
}

void AdmobProtocolAds::createBannerAd(Id adId, int width, int height) {
    // A known id keeps its size: created at 320 by 50 and again at 320 by 100, it stays (320, 50)
    // here, though the host is sent the new numbers.
    getAdState().adSizes.try_emplace(adId, width, height);
    call("createBannerAd", adId, width, height);
}

void AdmobProtocolAds::createNativeExpressAd(Id adId, int width, int height) {
    getAdState().adSizes.try_emplace(adId, width, height);
    call("createNativeExpressAd", adId, width, height);
}

void AdmobProtocolAds::createNativeAdvancedAd(Id adId, admob::NativeAdAdvancedType type, const std::string& layout,
                                              int width, int height, const StringMap& assets) {
    getAdState().adSizes.try_emplace(adId, width, height);
    call("createNativeAdvancedAd", adId, static_cast<int>(type), layout, width, height, assets);
}

void AdmobProtocolAds::destroyAd(Id adId) {
    call("destroyAd", adId);
    // With the size forgotten, the next creation under this id can record another.
    getAdState().adSizes.erase(adId);
}

void AdmobProtocolAds::moveAd(Id adId, AdPosition position) {
    const auto [width, height] = getAdSize(adId);
    const auto [x, y] = computeAdViewPosition(position, width, height);
    moveAd(adId, x, y);
}

Pair AdmobProtocolAds::getAdSize(Id adId) const {
    const auto& sizes = getAdState().adSizes;
    // Looks before it reads, since `at` throws for an unknown id.
    return sizes.contains(adId) ? sizes.at(adId) : Pair{};
}

Pair AdmobProtocolAds::getAdSizeInPixels(Id adId) const {
    const auto [width, height] = getAdSize(adId);
    return {getSizeInPixels(width), getSizeInPixels(height)};
}

// The free space on each axis decides the corner. On a screen of 1080 by 1920 pixels, an ad of 960
// by 150 pixels leaves dx = 120 and dy = 1770, so `Bottom` gives (60, 1770) and `Center` gives
// (60, 885). An ad larger than the screen gets negative coordinates.
Pair AdmobProtocolAds::computeAdViewPosition(AdPosition position, int width, int height) const {
    const int screenWidth = call<int>("getRealScreenWidthInPixels");
    const int screenHeight = call<int>("getRealScreenHeightInPixels");
    const int dx = screenWidth - getSizeInPixels(width);
    const int dy = screenHeight - getSizeInPixels(height);
    switch (position) {
    case AdPosition::Center: return {dx / 2, dy / 2};
    case AdPosition::Top: return {dx / 2, 0};
    case AdPosition::TopLeft: break;
    case AdPosition::TopRight: return {dx, 0};
    case AdPosition::Bottom: return {dx / 2, dy};
    case AdPosition::BottomLeft: return {0, dy};
    case AdPosition::BottomRight: return {dx, dy};
    }
    // Reached by `TopLeft`, and by a value that has no case above.
    return {0, 0};
}

void AdmobProtocolAds::showBannerAd(Id adId, int width, int height) {
    getAdState().banner = {adId, width, height};
    createBannerAd(adId, width, height);
    showAd(adId);
}

void AdmobProtocolAds::showBannerAd(Id adId, const AdSize& size, AdPosition position) {
    showBannerAd(adId, size.width, size.height);
    // Comes last, because it needs the id and the size that the call above recorded.
    moveBannerAd(position);
}

void AdmobProtocolAds::moveBannerAd(AdPosition position) {
    moveAd(getAdState().banner.id, position);
}

void AdmobProtocolAds::moveBannerAd(int x, int y) {
    moveAd(getAdState().banner.id, x, y);
}

void AdmobProtocolAds::hideBannerAd() {
    hideAd(getAdState().banner.id);
}

int AdmobProtocolAds::getBannerWidthInPixels() const {
    return getSizeInPixels(getAdState().banner.width);
}

int AdmobProtocolAds::getBannerHeightInPixels() const {
    return getSizeInPixels(getAdState().banner.height);
}

void AdmobProtocolAds::showNativeExpressAd(Id adId, int width, int height) {
    // Replaces only the record; the ad that was current before is not hidden here.
    getAdState().nativeExpress = {adId, width, height};
    createNativeExpressAd(adId, width, height);
    showAd(adId);
}

void AdmobProtocolAds::showNativeExpressAd(Id adId, int width, int height, AdPosition position) {
    showNativeExpressAd(adId, width, height);
    moveNativeExpressAd(position);
}

void AdmobProtocolAds::showNativeExpressAd(Id adId, int width, int height, int x, int y) {
    showNativeExpressAd(adId, width, height);
    moveNativeExpressAd(x, y);
}

void AdmobProtocolAds::moveNativeExpressAd(AdPosition position) {
    moveAd(getAdState().nativeExpress.id, position);
}

void AdmobProtocolAds::moveNativeExpressAd(int x, int y) {
    moveAd(getAdState().nativeExpress.id, x, y);
}

// Goes by the last `showNativeExpressAd`; an ad shown through `showAd` alone does not become
// current.
void AdmobProtocolAds::hideNativeExpressAd() {
    hideAd(getAdState().nativeExpress.id);
}

} // namespace morvanti::plugin::ads
