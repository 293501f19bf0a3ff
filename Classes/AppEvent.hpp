#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vesko {

/// An event or a promotion that the server announces.
struct AppEvent {
    std::int32_t id = 0;
    std::string link;
    /// The address of each image, and whether its cache file has been found.
    std::map<std::string, bool> imgUrls;
    std::string title;
    std::string content;
    std::int64_t bonusAdd = 0;
    float bonusMulti = 1;
    std::int32_t eventType = 0;
    /// The package of the application that is promoted.
    std::string bundleId;

    /// Looks for the cache files not found before, and tells whether all are there now.
    bool iSReadyForShow();

    /// The cache file of the image at that position of `imgUrls`; empty past the last. A negative index counts as 0.
    std::string getImgPath(int index) const;
};

/// The newest version, and what is on offer, as the server last announced them.
struct AppVersion {
    std::string versionCode;
    bool mustUpdate = false;
    std::string updateUrl;
    std::map<std::int32_t, AppEvent> events;
    std::map<std::int32_t, AppEvent> promotes;
};

/// Where the image at `url` is kept once it is downloaded.
std::string getImageCachePath(const std::string& url);

} // namespace vesko
