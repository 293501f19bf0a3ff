#pragma once

#include <cstddef>

namespace stage {

/// How many of the heavier objects are alive, on the stage or off it. A count that only grows is a leak.
struct Census {
    static inline std::size_t nodes = 0;
    static inline std::size_t textures = 0;
};

} // namespace stage
