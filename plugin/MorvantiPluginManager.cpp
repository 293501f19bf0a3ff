#include "plugin/MorvantiPluginManager.hpp"

#include <utility>

namespace morvanti::plugin {
namespace {

/// Not an owning static: services still unload their plug-ins while the statics die.
MorvantiPluginManager* instance = nullptr;

} // namespace

MorvantiPluginManager* MorvantiPluginManager::getInstance() {
    if (!instance) {
        instance = new MorvantiPluginManager;
    }
    return instance;
}

void MorvantiPluginManager::end() {
    delete std::exchange(instance, nullptr);
}

MorvantiPluginManager::MorvantiPluginManager() {
    PluginTypes<AdsPluginType>::registeredPlugins[AdsPluginType::Admob] = "AdsAdmob";
}

MorvantiPluginManager::~MorvantiPluginManager() {
    bridge_.unloadAll();
}

} // namespace morvanti::plugin
