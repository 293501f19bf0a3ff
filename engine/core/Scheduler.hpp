#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::core {

/// Runs named tasks after a delay. It has no clock and no thread: the table calls `process` once a frame.
///
/// What a task schedules or unschedules takes effect at the next `process`, additions before removals.
class Scheduler {
public:
    using Duration = std::chrono::milliseconds;
    /// Is given the duration that was handed to `process`.
    using Callback = std::function<void(Duration)>;

    static constexpr std::uint64_t Forever = std::numeric_limits<std::uint64_t>::max();

    /// After the delay the task runs at every `process`, `times` times in all. Does nothing if the name is taken.
    void schedule(const std::string& name, Callback callback, Duration delay, std::uint64_t times);
    void scheduleOnce(const std::string& name, Callback callback, Duration delay);
    void unschedule(const std::string& name);

    /// Advances the time and runs the tasks that are due, in no particular order.
    void process(Duration elapsed);
    /// Carries out what the tasks have asked for since the last call. Not for a task to call.
    void flush();

private:
    struct Task {
        Duration delay;
        std::uint64_t times;
        Callback callback;
    };

    bool processing_ = false;
    std::unordered_map<std::string, Task> tasks_;
    std::unordered_map<std::string, Task> pendingTasks_;
    std::vector<std::string> pendingRemovals_;
};

} // namespace engine::core
