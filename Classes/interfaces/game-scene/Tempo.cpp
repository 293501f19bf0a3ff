/*
 * Derives both delays from one beat of 0.7 seconds multiplied by every stored factor. With no
 * factors, waiting() takes 80 percent of it, about 560 ms, and thinking() takes a share by
 * difficulty, capped at waiting().
 */
#include "Classes/interfaces/game-scene/Tempo.hpp"

#include <algorithm>
#include <array>

#include "Classes/components/DataIds.hpp"

namespace vesko {

void Tempo::setSpeedMultiplier(const std::string& name, float factor) {
    if (factor == 1) {
        speedMultipliers_.erase(name);
    } else {
        speedMultipliers_[name] = factor;
    }
}

Tempo::Duration Tempo::waiting() const {
    return Duration{static_cast<Duration::rep>(static_cast<double>(beatSeconds() * 1000) * 0.8)};
}

Tempo::Duration Tempo::thinking(unsigned long difficulty) const {
    constexpr std::array shares{0.05f, 0.1f, 0.2f, 0.35f, 0.5f};
    static_assert(shares.size() == HighestDifficulty);
    // Difficulty 3 reads index 2, so an unscaled beat gives about 140 ms; 0 or 6 gets the last
    // share, about 350 ms.
    const float share = difficulty >= 1 && difficulty <= shares.size() ? shares[difficulty - 1] : shares.back();
    return std::min(waiting(), Duration{static_cast<Duration::rep>(beatSeconds() * share * 1000)});
}

float Tempo::beatSeconds() const {
    float seconds = 0.7f;
    for (const auto& [name, factor] : speedMultipliers_) {
        seconds *= factor;
    }
    return seconds;
}

} // namespace vesko
