#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Classes/AppEvent.hpp"
#include "libraries/stage/base/Geometry.hpp"

namespace stage {
class Value;
}

namespace vesko {

/// The sets of pictures, of 1, 2 and 4 pixels to a point.
enum class ResourcesPackage { Coarse = 0, Medium = 1, Fine = 2 };

/// The configuration: what is fixed in the build, what the host says of itself, and what the server last replied.
class Config {
public:
    static Config* getInstance();

    /// Sets the partner and the version code to those of the build.
    void initial();
    /// Forgets the server's replies, as the end of the program does.
    void reset() { *this = Config{}; }

    // The build

    std::string getPartner() const { return partner_; }
    std::string getVersionCode() const { return versionCode_; }
    stage::Size getDesignResolution() const { return {480, 320}; }
    /// From 1 for small screens to 3 for large ones; 0 leaves it to the size of the view.
    int getScreenSize() const { return 3; }
    ResourcesPackage getResourcesPackage() const;
    /// The same, for any screen-size class and any view of `frame` pixels.
    ResourcesPackage getResourcesPackage(int screenSize, stage::Size frame) const;
    bool isDebugModeEnabled() const { return false; }

    // The host. Each is asked afresh, and is empty when the host does not know.

    std::string getBundleId() const;
    std::string getBuildCode() const;
    std::string getUDID() const;
    std::string getDeviceName() const;

    // The server

    /// Takes in a reply. Anything but a JSON object with a "Code" changes nothing.
    void onUpdate(const std::string& body);
    /// The usable entries of a reply's list of events or promotions, by id.
    static std::map<std::int32_t, AppEvent> _parseEvent(const stage::Value& entries);

    std::int32_t getApiStatusCode() const { return apiStatusCode_; }
    std::string getApiMessage() const { return apiMessage_; }
    std::string getApiUrl() const { return apiUrl_; }
    AppVersion getAppVersion() const { return appVersion_; }

    /// Whether there is such an event, and all its images are cached.
    bool isAppEventReady(int id);
    bool isAppPromoteReady(int id);

private:
    Config() { initial(); }

    std::string partner_;
    std::string versionCode_;
    AppVersion appVersion_;
    std::int32_t apiStatusCode_ = 0;
    std::string apiMessage_;
    std::string apiUrl_;
};

} // namespace vesko
