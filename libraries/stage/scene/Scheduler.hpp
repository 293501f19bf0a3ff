#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "libraries/stage/scene/Roster.hpp"

namespace stage {

class Node;

/// Makes the calls that are due in a frame: the scheduled ones in the order of scheduling, then the posted ones.
///
/// A callback may do anything. What it unschedules is not called again; what it schedules waits a frame.
class Scheduler {
public:
    struct Schedule {
        /// With the key, names the schedule.
        const void* owner = nullptr;
        std::string key;
        /// Seconds between calls; at zero, every frame. A frame makes one call however long it is.
        float interval = 0;
        /// Gets the seconds since its last call.
        std::function<void(float)> callback;
        /// While this node is paused, time stands still for the schedule.
        const Node* pausedWith = nullptr;
        /// False for housekeeping, which runs when there is a frame but is no reason for one.
        bool keepsAwake = true;
        /// Makes it housekeeping for as long as the answer is true.
        std::function<bool()> isIdle;
    };

    /// Replaces a schedule of the same owner and key.
    void schedule(Schedule schedule);
    void unschedule(const void* owner, std::string_view key);
    void unscheduleAll(const void* owner);
    bool isScheduled(const void* owner, std::string_view key) const;

    /// Has `call` run on the main thread in the next frame, and wakes the main loop for it. Safe from any thread.
    void post(std::function<void()> call);

private:
    friend class Director;

    struct Timer : Schedule {
        double sinceCall = 0;
        double untilCall = interval;

        bool isPaused() const;
        void advance(float seconds);
    };

    void update(float seconds);
    std::vector<std::function<void()>> takePosted();
    float idleTime() const;
    void setWaker(std::function<void()> wake);
    void clear();

    Roster<std::shared_ptr<Timer>> timers_;

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> wake_;
};

} // namespace stage
