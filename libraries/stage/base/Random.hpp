#pragma once

#include <concepts>
#include <random>

namespace stage {

/// The main thread's shared generator, seeded by the system on first use.
std::mt19937& randomEngine();

/// A uniform draw from `low` to `high`, both included.
template <std::integral T>
T randomInt(T low, T high) {
    return std::uniform_int_distribution<T>{low, high}(randomEngine());
}

/// A uniform draw from `low` up to `high`.
float randomReal(float low, float high);

} // namespace stage
