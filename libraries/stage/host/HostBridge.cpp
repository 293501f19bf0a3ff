/*
 * Maps pairs of class and method name to functions; defining a pair again replaces its function,
 * which runs anew on each call, so no answer is kept.
 */
#include "libraries/stage/host/HostBridge.hpp"

namespace stage {

HostBridge& HostBridge::instance() {
    static HostBridge bridge;
    return bridge;
}

void HostBridge::define(std::string_view className, std::string_view method, Method answer) {
    methods_[Name{className, method}] = std::move(answer);
}

std::optional<std::string> HostBridge::call(std::string_view className, std::string_view method) const {
    const auto found = methods_.find(Name{className, method});
    if (found == methods_.end()) {
        return std::nullopt;
    }
    return found->second();
}

} // namespace stage
