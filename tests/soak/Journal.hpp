#pragma once

#include <cstdio>
#include <string_view>

#include <fmt/core.h>

namespace soak {

/// Writes a line of the run's journal, which inputs.py counts by `kind` and `what`. It is out before a crash can come.
inline void note(std::string_view kind, std::string_view what, std::string_view details = {}) {
    fmt::print("{}\t{}\t{}\n", kind, what, details);
    std::fflush(stdout);
}

} // namespace soak
