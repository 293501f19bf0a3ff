#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace vesko {

/// How long the table waits between turns, and how long a computer player may think.
class Tempo {
public:
    using Duration = std::chrono::milliseconds;

    /// Every factor scales both durations. A factor of 1 takes the name away.
    void setSpeedMultiplier(const std::string& name, float factor);

    Duration waiting() const;
    /// For a difficulty from 1 to `HighestDifficulty`. Any other counts as the hardest.
    Duration thinking(unsigned long difficulty) const;

private:
    float beatSeconds() const;

    std::unordered_map<std::string, float> speedMultipliers_;
};

} // namespace vesko
