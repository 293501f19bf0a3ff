/*
 * Reports `fixedTime` while it holds a value, even 0, and otherwise the system clock's seconds.
 */
#include "libraries/stage/base/Clock.hpp"

#include <ctime>

namespace stage {
namespace {
std::optional<std::int64_t> fixedTime;
}

std::int64_t WallClock::now() {
    return fixedTime.value_or(std::time(nullptr));
}

void WallClock::fix(std::optional<std::int64_t> seconds) {
    fixedTime = seconds;
}

} // namespace stage
