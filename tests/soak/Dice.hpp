#pragma once

#include <iterator>
#include <random>

namespace soak {

/// All the chance of a run comes from one of these, so that its seed repeats the run.
class Dice : public std::mt19937 {
public:
    using std::mt19937::mt19937;

    bool chance(double probability) { return std::bernoulli_distribution{probability}(*this); }
    float between(float low, float high) { return std::uniform_real_distribution{low, high}(*this); }
    /// From 0 to `count` - 1.
    std::size_t below(std::size_t count) { return std::uniform_int_distribution<std::size_t>{0, count - 1}(*this); }

    auto oneOf(const auto& choices) { return choices[below(std::size(choices))]; }
};

} // namespace soak
