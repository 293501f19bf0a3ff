#pragma once

#include <string>

#include "Classes/AppSettings.hpp"

namespace desktop {

/// The kinds of ad for which the stand-in plug-in shows a panel.
enum class AdPlaceholders { None, Rewarded, All };

/// All that a settings file holds: what the game reads, and what only the desktop does.
///
/// An unreadable file, an unknown key or a value of the wrong type throws a `StartError`, which never quotes a value.
struct Settings : vesko::AppSettings {
    /// Those of the file that ships with the game.
    static Settings shipped();

    /// Takes the values that the file has, key by key and also within "links" and "adIds", and keeps the others.
    void overlay(const std::string& path);
    /// The same, but a missing file changes nothing.
    void overlayIfPresent(const std::string& path);

    AdPlaceholders adPlaceholders = AdPlaceholders::None;
};

} // namespace desktop
