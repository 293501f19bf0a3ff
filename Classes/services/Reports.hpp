#pragma once

#include <string>

#include "Classes/services/ServiceLocator.hpp"

// What the screens tell the analytics service.

namespace vesko {

inline void reportScreen(const std::string& name) {
    ServiceLocator::getAnalytics()->trackScreen(name);
}

/// The game's events have neither a label nor a value.
inline void reportEvent(const std::string& category, const std::string& action) {
    ServiceLocator::getAnalytics()->trackEvent(category, action, "", -1);
}

} // namespace vesko
