/*
 * Supplies the desktop's answers to what the game asks of its platform. `installHost` copies the
 * settings into the game's own object, then registers three kinds of answer: the application host,
 * fixed identifiers that the host bridge returns by method name, and factories from which the
 * plug-in bridge makes the platform and ad plug-ins. Calls to the platform plug-in are then told
 * apart by the method's name.
 */
#include "desktop/Host.hpp"

#include <memory>
#include <utility>

#include <sys/utsname.h>

#include "desktop/Environment.hpp"
#include "desktop/Screen.hpp"
#include "desktop/UrlOpener.hpp"
#include "desktop/ads/StandInAds.hpp"
#include "libraries/stage/host/Application.hpp"
#include "libraries/stage/host/HostBridge.hpp"
#include "libraries/stage/host/PlatformProtocol.hpp"
#include "libraries/stage/host/PluginBridge.hpp"

namespace desktop {
namespace {

constexpr auto BundleId = "com.quellorant.vesko";
constexpr auto BuildCode = "1";

/// The kind of machine, such as "Linux-x86_64". Its own name would tell a server who plays.
std::string deviceName() {
    // Zeroed, so that a failed `uname` leaves empty names and the result is just "-".
    utsname system{};
    ::uname(&system);
    // The first part must be a `std::string`: adding '-' to a plain character array would move a
    // pointer instead of joining text.
    return std::string{system.sysname} + '-' + system.machine;
}

class Platform final : public stage::HostPlugin {
public:
    // A name that matches no branch gets an empty value, and so does "finishActivity" once it has
    // ended the director.
    stage::Value call(std::string_view method, const stage::Value& /*argument*/) override {
        if (method == "getMainScreenScale") {
            return double{screenDensity()};
        }
        if (method == "getVersionCode") {
            return BuildCode;
        }
        if (method == "getVersionName") {
            return VESKO_VERSION;
        }
        // The packages that promotions name are for phones, so "openApplication" has nothing to open.
        if (method == "isAppInstalled") {
            return false;
        }
        if (method == "finishActivity") {
            stage::Director::instance().end();
        }
        return {};
    }
};

void defineIdentifiers(const std::string& deviceId) {
    const std::pair<const char*, std::string> identifiers[] = {
        {"getBundleId", BundleId},
        {"getBuildCode", BuildCode},
        {"getUDID", deviceId},
        {"getDeviceName", deviceName()},
    };
    for (const auto& [method, answer] : identifiers) {
        // Each function keeps its own copy of the answer, because the array is gone when this
        // function returns.
        stage::HostBridge::instance().define("com/quellorant/AppActivity", method, [text = answer] { return text; });
    }
}

} // namespace

void installHost(const Settings& settings, const std::string& deviceId) {
    *vesko::AppSettings::getInstance() = settings;
    stage::Application::setHost({VESKO_VERSION, userLanguage(), UrlOpener{settings.links}});
    defineIdentifiers(deviceId);

    stage::PluginBridge& plugins = stage::PluginBridge::instance();
    plugins.define(stage::PlatformProtocol::PluginName, [](const auto&) { return std::make_unique<Platform>(); });
    // The setting is captured by value, since the factory may run after the caller's `settings`
    // has gone.
    plugins.define("AdsAdmob", [shown = settings.adPlaceholders](stage::ResultListener report) {
        return std::make_unique<StandInAds>(shown, std::move(report));
    });
}

} // namespace desktop
