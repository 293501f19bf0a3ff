#pragma once

// The banner ads of the registered networks.

namespace vesko {

/// That of the preferred network alone.
void showFirstBanner();
void showAllBanners();
void hideAllBanners();

} // namespace vesko
