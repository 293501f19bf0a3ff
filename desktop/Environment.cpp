/*
 * Derives the user's folders and language from environment variables, each with a fallback. An
 * unset variable reads as an empty one, which then gives way to the next source: an XDG folder to
 * one below the home, `HOME` to the user database, a locale to "en".
 */
#include "desktop/Environment.hpp"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace desktop {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    if (std::string home = variable("HOME"); !home.empty()) {
        return home;
    }
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : "";
}

/// By the XDG convention, a relative path counts as none.
std::string baseFolder(const char* name, const char* belowHome) {
    const std::string folder = variable(name);
    return folder.starts_with('/') ? folder : homeFolder() + belowHome;
}

} // namespace

std::string userDataFolder() {
    return baseFolder("XDG_DATA_HOME", "/.local/share") + "/vesko";
}

std::string userSettingsFile() {
    return baseFolder("XDG_CONFIG_HOME", "/.config") + "/vesko/settings.json";
}

std::string userLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set decides alone: `LC_ALL=C` gives "en" even if `LANG` is
        // "vi_VN.UTF-8".
        if (const std::string locale = variable(name); !locale.empty()) {
            // Cuts the locale at its first character that is no lower-case letter: "vi_VN.UTF-8"
            // becomes "vi", while "C" becomes empty and "fil_PH" has three letters, so both end as
            // "en".
            const std::string language = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
            return language.size() == 2 ? language : "en";
        }
    }
    return "en";
}

} // namespace desktop
