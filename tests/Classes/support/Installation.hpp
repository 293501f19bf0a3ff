#pragma once

#include <string>
#include <string_view>

#include "Classes/AppSettings.hpp"
#include "Classes/Config.hpp"
#include "Classes/common/LanguageSwitcher.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/components/PreferencesFile.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/host/Application.hpp"
#include "libraries/stage/host/HostBridge.hpp"
#include "libraries/stage/host/PluginBridge.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WriteFaults.hpp"

namespace support {

/// Makes the game's data forget all that is not on the disk, as the end of the program does.
inline void quitGameData() {
    vesko::Preferences::getInstance()->reset();
    vesko::LanguageSwitcher::getInstance()->reset();
    vesko::Config::getInstance()->reset();
}

/// Quits, then reads the preferences from the writable path as the next start does. The dictionaries stay empty.
inline void restartGameData() {
    quitGameData();
    vesko::Preferences::getInstance()->initialize();
}

/// Takes back all that a host has told the game, so that the next test of the process finds none of it.
inline void forgetHost() {
    *vesko::AppSettings::getInstance() = {};
    stage::Files::instance() = {};
    stage::Application::setHost({});
    stage::HostBridge::instance() = {};
    stage::PluginBridge::instance() = {};
}

/// The game's data as on its first start, in a folder of its own and with no save key. It needs none of the host, so
/// the programs that try the readers of outside data can use it.
struct DataFolder {
    TempFolder folder;
    WriteFaults writes;

    DataFolder() {
        stage::Files::instance().setWritablePath(folder.path());
        restartGameData();
    }

    ~DataFolder() { quitGameData(); }

    std::string preferencesPath() const { return folder.path(vesko::PreferencesFile::Name); }
    std::string preferences() const { return folder.read(vesko::PreferencesFile::Name); }

    /// Restarts with these bytes as the preferences file.
    void restartWith(std::string_view preferences) const {
        folder.write(vesko::PreferencesFile::Name, preferences);
        restartGameData();
    }
};

/// The game's data as on its first start, and at the end no trace of the host either.
struct Installation : DataFolder {
    ~Installation() {
        quitGameData(); // Before the host goes, as at the end of the program.
        forgetHost();
    }
};

} // namespace support
