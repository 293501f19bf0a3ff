#pragma once

#include <string>

// What the user's session says through its environment variables.

namespace desktop {

/// `$XDG_DATA_HOME/vesko`.
std::string userDataFolder();

/// `$XDG_CONFIG_HOME/vesko/settings.json`, which need not exist.
std::string userSettingsFile();

/// The language of the user's messages as two lower-case letters; "en" when the locale names none.
std::string userLanguage();

} // namespace desktop
