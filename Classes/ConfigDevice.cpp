#include <algorithm>

#include "Classes/Config.hpp"
#include "libraries/stage/graphics/View.hpp"
#include "libraries/stage/host/HostBridge.hpp"
#include "libraries/stage/scene/Director.hpp"

// The part of the configuration that depends on the view and the host.

namespace vesko {
namespace {

std::string askHost(std::string_view method) {
    return stage::HostBridge::instance().call("com/quellorant/AppActivity", method).value_or("");
}

} // namespace

ResourcesPackage Config::getResourcesPackage() const {
    const stage::View* view = stage::Director::instance().view();
    return getResourcesPackage(getScreenSize(), view ? view->frameSize() : stage::Size{});
}

ResourcesPackage Config::getResourcesPackage(int screenSize, stage::Size frame) const {
    if (screenSize != 0) {
        return ResourcesPackage{screenSize - 1};
    }
    const stage::Size design = getDesignResolution();
    const float pixelsPerPoint = std::min(frame.width / design.width, frame.height / design.height);
    if (pixelsPerPoint >= 3) {
        return ResourcesPackage::Fine;
    }
    return pixelsPerPoint >= 1.5f ? ResourcesPackage::Medium : ResourcesPackage::Coarse;
}

std::string Config::getBundleId() const {
    return askHost("getBundleId");
}

std::string Config::getBuildCode() const {
    return askHost("getBuildCode");
}

std::string Config::getUDID() const {
    return askHost("getUDID");
}

std::string Config::getDeviceName() const {
    return askHost("getDeviceName");
}

} // namespace vesko
