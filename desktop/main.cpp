/*
 * Starts the game: it reads the options, layers the settings, prepares the data folder and the
 * host, and runs the application. Each step relies on those before it, and a `StartError` from any
 * of them ends in `main` as one logged line and an exit code.
 */
#include "Classes/LibraryEntry.hpp"
#include "desktop/DataFolder.hpp"
#include "desktop/Environment.hpp"
#include "desktop/Host.hpp"
#include "desktop/MemoryReturn.hpp"
#include "desktop/Options.hpp"
#include "desktop/QuitOnSignals.hpp"
#include "desktop/Resources.hpp"
#include "desktop/StartError.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/host/Application.hpp"

namespace desktop {
namespace {

Settings loadSettings(const Options& options) {
    Settings settings = Settings::shipped();
    // The user's own file is optional, but one named in the options must exist.
    if (options.settingsFile.empty()) {
        settings.overlayIfPresent(userSettingsFile());
    } else {
        settings.overlay(options.settingsFile);
    }
    return settings;
}

ExitCode play(Options options) {
    const QuitOnSignals signals;
    returnFreedMemory();

    requireResources();
    // Wrong settings must stop the game before any save is touched: with another key it would not read.
    const Settings settings = loadSettings(options);
    // Must outlive the run, as the local objects here do: they are destroyed only after `run` has
    // returned.
    const DataFolder folder{options.dataFolder.empty() ? userDataFolder() : options.dataFolder};
    stage::Files::instance().setWritablePath(folder.path());
    installHost(settings, folder.deviceId());

    vesko::initializeLibrary();
    options.window.iconFile = "Resources-main/ipadhd/icon.png";
    return stage::Application::current()->run(options.window) ? ExitCode::Success : ExitCode::Failure;
}

} // namespace
} // namespace desktop

int main(int count, char** arguments) {
    try {
        const auto options = desktop::parseOptions(count, arguments);
        // Without options there is nothing to play, and that counts as success.
        return static_cast<int>(options ? desktop::play(*options) : desktop::ExitCode::Success);
    } catch (const desktop::StartError& error) {
        stage::logError("{}", error.what());
        return static_cast<int>(error.code());
    }
}
