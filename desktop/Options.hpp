#pragma once

#include <optional>
#include <string>

#include "libraries/stage/graphics/View.hpp"

namespace desktop {

/// What the command line asks for.
struct Options {
    stage::ViewOptions window;
    /// Empty for the user's own.
    std::string dataFolder;
    std::string settingsFile;
};

/// Nothing when the command line only asked for the help or the version, which is then printed. Throws `StartError`.
std::optional<Options> parseOptions(int count, const char* const* arguments);

} // namespace desktop
