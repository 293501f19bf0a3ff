#pragma once

#include <array>
#include <string>

namespace vesko {

/// What differs from one installation of the game to another. The host fills it in before the game starts, and the
/// game only reads it. The player's own choices are not here: they are preferences.
struct AppSettings {
    /// The pages that buttons open. An empty link opens nothing.
    struct Links {
        std::string storePage;
        std::string developerPage;
        std::string socialPage;
        /// The social page as the network's own application opens it; `socialPage` stands in when that fails.
        std::string socialAppPage;
        std::string help;
    };

    struct AdIds {
        std::string application;
        std::string banner;
        std::string interstitial;
        std::string rewardedVideo;
        /// The game's number at the second ad network.
        std::string secondNetworkGame;
    };

    static AppSettings* getInstance() {
        static AppSettings instance;
        return &instance;
    }

    /// The keys and the salts are never logged. With another save key or other salts, existing saves no longer read.
    std::string resourceKey;
    std::string nameKey;
    std::string saveKey;
    std::array<std::string, 2> moneySalts;

    /// Empty: the game uses no network.
    std::string serverAddress;
    Links links;
    AdIds adIds;
};

} // namespace vesko
