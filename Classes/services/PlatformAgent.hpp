#pragma once

#include <string>

#include "libraries/stage/host/PlatformProtocol.hpp"

namespace vesko {

/// The game's one door to the device that it runs on. Every answer is asked of the host afresh.
class PlatformAgent {
public:
    static PlatformAgent* getInstance();

    /// Pixels for each density-independent pixel.
    float getDipScale() const { return static_cast<float>(protocol_.mainScreenScale()); }
    std::string getVersionCode() const { return protocol_.versionCode(); }
    std::string getVersionName() const { return protocol_.versionName(); }

    /// The game ends after this frame.
    void exitApplication() const;

    bool isAppInstalled(const std::string& package) const { return protocol_.isAppInstalled(package); }
    void openApplication(const std::string& package) const { protocol_.openApplication(package); }

private:
    PlatformAgent() = default;

    stage::PlatformProtocol protocol_;
};

} // namespace vesko
