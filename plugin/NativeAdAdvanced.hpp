/*
 * Collects the settings of a native advanced ad as pairs of strings, in the form that
 * `AdmobProtocolAds::createNativeAdvancedAd` takes for its assets. Both families of setters end in
 * `set`, which writes one entry under the asset's key and returns the builder, so calls can be
 * chained. `build` hands out the entries gathered so far.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugin/CallFunction.hpp"

namespace morvanti::plugin::ads::admob {

/// Its values are the host's.
enum class NativeAdAdvancedType : std::int32_t {};

/// Describes the assets of a native advanced ad: for each, whether it is used, or else the id of the view that shows
/// it. The later of the two settings holds.
class NativeAdAdvancedDetailBuilder {
    using Builder = NativeAdAdvancedDetailBuilder;

public:
    // The keys that the host receives. Both setters of an asset share its key, which is why one
    // setting replaces the other.
    static constexpr std::string_view AssetHeadline = "asset_headline";
    static constexpr std::string_view AssetBody = "asset_body";
    static constexpr std::string_view AssetImage = "asset_image";
    static constexpr std::string_view AssetCallToAction = "asset_call_to_action";
    static constexpr std::string_view AssetIcon = "asset_icon";
    static constexpr std::string_view AssetMedia = "asset_media";
    static constexpr std::string_view AssetStarRating = "asset_star_rating";
    static constexpr std::string_view AssetStore = "asset_store";
    static constexpr std::string_view AssetPrice = "asset_price";
    static constexpr std::string_view AssetAdvertiser = "asset_advertiser";
    static constexpr std::string_view AssetLogo = "asset_logo";

    // Passing false still leaves an entry, with the text "false"; an asset that was never set has
    // no entry at all.
    Builder& setUsingHealine(bool used) { return setFlag(AssetHeadline, used); }
    Builder& setUsingBody(bool used) { return setFlag(AssetBody, used); }
    Builder& setUsingImage(bool used) { return setFlag(AssetImage, used); }
    Builder& setUsingCallToAction(bool used) { return setFlag(AssetCallToAction, used); }
    Builder& setUsingIcon(bool used) { return setFlag(AssetIcon, used); }
    Builder& setUsingMedia(bool used) { return setFlag(AssetMedia, used); }
    Builder& setUsingStarRating(bool used) { return setFlag(AssetStarRating, used); }
    Builder& setUsingStore(bool used) { return setFlag(AssetStore, used); }
    Builder& setUsingPrice(bool used) { return setFlag(AssetPrice, used); }
    Builder& setUsingAdvertiser(bool used) { return setFlag(AssetAdvertiser, used); }
    Builder& setUsingLogo(bool used) { return setFlag(AssetLogo, used); }

    // An id takes the place of a flag: `setUsingBody(true)` and then `setUsingBodyId("body_view")`
    // leave "asset_body" with "body_view" alone.
    Builder& setUsingHealineId(std::string_view id) { return set(AssetHeadline, id); }
    Builder& setUsingBodyId(std::string_view id) { return set(AssetBody, id); }
    Builder& setUsingImageId(std::string_view id) { return set(AssetImage, id); }
    Builder& setUsingCallToActionId(std::string_view id) { return set(AssetCallToAction, id); }
    Builder& setUsingIconId(std::string_view id) { return set(AssetIcon, id); }
    Builder& setUsingMediaId(std::string_view id) { return set(AssetMedia, id); }
    Builder& setUsingStarRatingId(std::string_view id) { return set(AssetStarRating, id); }
    Builder& setUsingStoreId(std::string_view id) { return set(AssetStore, id); }
    Builder& setUsingPriceId(std::string_view id) { return set(AssetPrice, id); }
    Builder& setUsingAdvertiserId(std::string_view id) { return set(AssetAdvertiser, id); }
    Builder& setUsingLogoId(std::string_view id) { return set(AssetLogo, id); }

    // Gives a copy, so the builder can be changed and built again without touching an earlier
    // result.
    StringMap build() const { return assets_; }

private:
    // Flags travel as text, because a `StringMap` holds nothing but strings.
    Builder& setFlag(std::string_view asset, bool used) { return set(asset, used ? "true" : "false"); }
    // Copies both texts into the map, so the caller's id need not outlive the call.
    Builder& set(std::string_view asset, std::string_view value) {
        assets_[std::string{asset}] = value;
        return *this;
    }

    StringMap assets_;
};

} // namespace morvanti::plugin::ads::admob
