#pragma once

#include <sstream>
#include <string>

namespace jw {

/// Joins the arguments as a stream writes them: `toString("pack-", 3, ".plist")`.
/// Main thread only: a stream is costly to make, so each list of argument types reuses its own.
template <class... Args>
std::string toString(const Args&... args) {
    static std::ostringstream stream;
    stream.str({});
    stream.clear();
    static_cast<void>((stream << ... << args));
    return stream.str();
}

} // namespace jw
