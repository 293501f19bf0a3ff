#pragma once

namespace vesko {

/// The host's first call into the game, once it has filled in `AppSettings` and offered its plug-ins to
/// `stage::PluginBridge`. Makes the application delegate, in place of any earlier one; the host then runs
/// `stage::Application::current()`.
void initializeLibrary();

} // namespace vesko

/// For a host that looks for an entry point of this name. It does nothing.
extern "C" void android_main();
