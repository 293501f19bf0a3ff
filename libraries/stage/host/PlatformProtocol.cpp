/*
 * Turns each query or order into a named call on a single plug-in and converts the Value that
 * comes back. The methods keep no state and go through ask, which gives null when the bridge has
 * no such plug-in.
 */
#include "libraries/stage/host/PlatformProtocol.hpp"

#include <utility>

#include "libraries/stage/host/PluginBridge.hpp"

namespace stage {
namespace {

Value ask(std::string_view method, ValueVector parameters = {}) {
    // Looked up on each call and not kept, so a plug-in defined or unloaded in between takes
    // effect at once.
    const auto plugin = PluginBridge::instance().load(PlatformProtocol::PluginName);
    return plugin ? plugin->call(method, std::move(parameters)) : Value{};
}

} // namespace

double PlatformProtocol::mainScreenScale() const {
    const Value scale = ask("getMainScreenScale");
    // A plug-in that is there but answers null also ends up with 1.
    return scale.isNull() ? 1 : scale.toDouble();
}

std::string PlatformProtocol::versionCode() const {
    return ask("getVersionCode").toString();
}

std::string PlatformProtocol::versionName() const {
    return ask("getVersionName").toString();
}

void PlatformProtocol::finishActivity() const {
    ask("finishActivity");
}

bool PlatformProtocol::isAppInstalled(const std::string& package) const {
    return ask("isAppInstalled", {package}).toBool();
}

void PlatformProtocol::openApplication(const std::string& package) const {
    ask("openApplication", {package});
}

} // namespace stage
