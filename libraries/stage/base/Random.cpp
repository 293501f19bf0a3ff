/*
 * Keeps one Mersenne Twister behind all the draws; each draw advances it, without a lock.
 */
#include "libraries/stage/base/Random.hpp"

namespace stage {

std::mt19937& randomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

float randomReal(float low, float high) {
    return std::uniform_real_distribution<float>{low, high}(randomEngine());
}

} // namespace stage
