#pragma once

#include <cstdint>
#include <optional>

namespace stage {

/// The calendar time, for what outlasts a run. Animation goes by the frame time instead.
class WallClock {
public:
    /// Whole seconds since the system clock's epoch.
    static std::int64_t now();

    /// Stops the clock at `seconds`; with nothing, it follows the system clock again.
    static void fix(std::optional<std::int64_t> seconds);
};

} // namespace stage
