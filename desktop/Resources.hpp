#pragma once

namespace desktop {

/// Throws a `StartError` that names the first of the game's files that is not there. Otherwise the game would find out
/// only on the screen that needs it.
void requireResources();

} // namespace desktop
