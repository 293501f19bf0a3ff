/*
 * Gives the target a new position on every update, taken from a noise plane. The x offset is read
 * along one axis of the plane and the y offset along the other, so that the two differ.
 */
#include "Classes/common/ActionShake.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/base/Random.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace vesko {
namespace {

/// Unsigned, since the hash relies on wrapping.
double latticeValue(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t n = x + 57 * y;
    const std::uint32_t m = n ^ (n << 13);
    // The mask keeps 31 bits, so dividing by 2^30 gives 0 to just under 2, and the result runs
    // from 1 down to just above -1.
    const std::uint32_t hash = (m * (m * m * 60493 + 19990303) + 1376312589) & 0x7FFFFFFF;
    return 1 - hash / double(1 << 30);
}

} // namespace

double ActionShake::noise(double x, double y) {
    const auto column = std::int32_t(x);
    const auto row = std::int32_t(y);
    const auto across = [&](std::uint32_t atRow) {
        return std::lerp(latticeValue(column, atRow), latticeValue(column + 1u, atRow), x - column);
    };
    return std::lerp(across(row), across(row + 1u), y - row);
}

void ActionShake::update(float progress) {
    // The random start is drawn anew on every call, so successive offsets jump about instead of
    // following on from each other.
    const double along = speed_ * progress + stage::randomReal(-1000, 1000);
    // With a magnitude of 4, progress 0.25 gives the full 4, 0.75 gives 2 and 1 gives 0.
    const float strength = magnitude_ * std::clamp(2 - 2 * progress, 0.0f, 1.0f);
    const auto offset = [&](double x, double y) { return strength * float(2 * noise(x, y) - 1); };
    target()->setPosition({offset(along, 0), offset(0, along)});
    stage::logInfo("Elapsed : {:4.2f}", progress * duration());

    if (progress >= 1) {
        target()->unscheduleUpdate();
        target()->setPosition({0, 0});
    }
}

} // namespace vesko
