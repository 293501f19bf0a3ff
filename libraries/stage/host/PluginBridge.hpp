#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "libraries/stage/host/Plugin.hpp"

namespace stage {

/// Loads the host's plug-ins by name. For the main thread only.
class PluginBridge {
public:
    /// Never destroyed, so that services may unload their plug-ins at exit.
    static PluginBridge& instance();

    /// For the host: offers a plug-in, in place of any other of that name.
    void define(std::string_view name, HostPlugin::Factory factory);

    /// The same object until it is unloaded. Null when the host offers no plug-in of that name.
    std::shared_ptr<Plugin> load(std::string_view name);

    /// The bridge lets go of the plug-in, which ends once nothing else holds it.
    void unload(std::string_view name);
    void unloadAll();

private:
    struct Entry {
        HostPlugin::Factory factory;
        std::shared_ptr<Plugin> loaded;
    };

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace stage
