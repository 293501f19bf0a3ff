#pragma once

#include <memory>
#include <string_view>

#include "libraries/stage/host/PluginBridge.hpp"
#include "plugin/PluginTypes.hpp"

namespace morvanti::plugin {

/// Loads and unloads the host's plug-ins by kind and type. A type that is not registered, or that the host does not
/// offer, loads as null.
class MorvantiPluginManager {
public:
    using Loaded = std::shared_ptr<stage::Plugin>;

    static MorvantiPluginManager* getInstance();
    /// Unloads every plug-in and deletes the instance. The next `getInstance` makes a new one.
    static void end();

    Loaded loadAnalyticsPlugin(AnalyticsPluginType type) { return bridge_.load(nameOf(type)); }
    Loaded loadAdsPlugin(AdsPluginType type) { return bridge_.load(nameOf(type)); }
    Loaded loadDataPlugin(DataPluginType type) { return bridge_.load(nameOf(type)); }
    Loaded loadSocialPlugin(SocialPluginType type) { return bridge_.load(nameOf(type)); }
    Loaded loadIAPPlugin(IAPPluginType type) { return bridge_.load(nameOf(type)); }
    Loaded loadUserPlugin(UserPluginType type) { return bridge_.load(nameOf(type)); }
    Loaded loadBaaSPlugin(BaaSPluginType type) { return bridge_.load(nameOf(type)); }
    Loaded loadSharePlugin(SharePluginType type) { return bridge_.load(nameOf(type)); }

    void unloadAnalyticsPlugin(AnalyticsPluginType type) { bridge_.unload(nameOf(type)); }
    void unloadAdsPlugin(AdsPluginType type) { bridge_.unload(nameOf(type)); }
    void unloadDataPlugin(DataPluginType type) { bridge_.unload(nameOf(type)); }
    void unloadSocialPlugin(SocialPluginType type) { bridge_.unload(nameOf(type)); }
    void unloadIAPPlugin(IAPPluginType type) { bridge_.unload(nameOf(type)); }
    void unloadUserPlugin(UserPluginType type) { bridge_.unload(nameOf(type)); }
    void unloadBaaSPlugin(BaaSPluginType type) { bridge_.unload(nameOf(type)); }
    void unloadSharePlugin(SharePluginType type) { bridge_.unload(nameOf(type)); }

protected:
    MorvantiPluginManager();
    virtual ~MorvantiPluginManager();

private:
    template <class Type>
    static std::string_view nameOf(Type type) {
        const auto& names = PluginTypes<Type>::registeredPlugins;
        return names.contains(type) ? names.at(type) : std::string_view{};
    }

    stage::PluginBridge& bridge_ = stage::PluginBridge::instance();
};

} // namespace morvanti::plugin
