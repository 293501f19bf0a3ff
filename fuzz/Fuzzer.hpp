#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <source_location>
#include <string>

#include "libraries/stage/base/Log.hpp"

namespace fuzz {

/// What each target defines: try one input.
void run(const std::string& input);

/// Ends the program, which is how a target reports a finding.
inline void require(bool condition, std::source_location where = std::source_location::current()) {
    if (!stage::check(condition, where)) {
        std::abort();
    }
}

} // namespace fuzz

/// libFuzzer's entry point. Include this header once in each program.
extern "C" [[gnu::used]] inline int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::run({bytes, bytes + size});
    return 0;
}
