/*
 * Keeps one entry for each plug-in name, with the host's factory and the plug-in made from it. The
 * host defines a name first; the first load then runs the factory, and later ones share the result
 * until it is unloaded.
 */
#include "libraries/stage/host/PluginBridge.hpp"

#include <utility>

namespace stage {

PluginBridge& PluginBridge::instance() {
    static auto* const bridge = new PluginBridge;
    return *bridge;
}

void PluginBridge::define(std::string_view name, HostPlugin::Factory factory) {
    // A new Entry has nothing loaded, so the next load uses the new factory, while holders of the
    // old plug-in keep it.
    entries_.insert_or_assign(std::string{name}, Entry{std::move(factory)});
}

std::shared_ptr<Plugin> PluginBridge::load(std::string_view name) {
    const auto found = entries_.find(name);
    // A name defined with an empty factory counts as not offered.
    if (found == entries_.end() || !found->second.factory) {
        return nullptr;
    }
    auto& [factory, loaded] = found->second;
    if (!loaded) {
        loaded = std::make_shared<Plugin>(factory);
    }
    return loaded;
}

void PluginBridge::unload(std::string_view name) {
    if (const auto found = entries_.find(name); found != entries_.end()) {
        found->second.loaded.reset();
    }
}

void PluginBridge::unloadAll() {
    for (auto& [name, entry] : entries_) {
        entry.loaded.reset();
    }
}

} // namespace stage
