#pragma once

#include <string>

#include "desktop/Settings.hpp"

namespace desktop {

/// Makes the desktop the game's host: hands the game its settings, and from now on answers the application object, the
/// host bridge and the plug-in bridge. It touches no file and opens no window, so a test may call it, again and again.
void installHost(const Settings& settings, const std::string& deviceId);

} // namespace desktop
