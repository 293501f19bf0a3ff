/*
 * Counts down named tasks and runs those that are due. While `process` walks `tasks_`, additions
 * and removals wait in pending containers, because changing the map could invalidate the walk;
 * `flush` applies them when the next call starts.
 */
#include "engine/core/Scheduler.hpp"

#include <utility>

#include "engine/core/ScopedFlag.hpp"

namespace engine::core {

void Scheduler::schedule(const std::string& name, Callback callback, Duration delay, std::uint64_t times) {
    (processing_ ? pendingTasks_ : tasks_).try_emplace(name, Task{delay, times, std::move(callback)});
}

void Scheduler::scheduleOnce(const std::string& name, Callback callback, Duration delay) {
    schedule(name, std::move(callback), delay, 1);
}

void Scheduler::unschedule(const std::string& name) {
    if (processing_) {
        pendingRemovals_.push_back(name);
    } else if (tasks_.erase(name) == 0) {
        pendingTasks_.erase(name);
    }
}

void Scheduler::process(Duration elapsed) {
    flush();
    const ScopedFlag processing{processing_};
    for (auto& [name, task] : tasks_) {
        if (task.delay > elapsed) {
            // With a delay of 50 and ticks of 16, this leaves 34, 18 and 2, and the fourth tick
            // runs the task.
            task.delay -= elapsed;
            continue;
        }
        task.delay = {};
        // Before the call, so that a task whose last run throws is gone all the same.
        if (--task.times == 0) {
            unschedule(name);
        }
        task.callback(elapsed);
    }
}

void Scheduler::flush() {
    tasks_.merge(pendingTasks_);
    // Drops the additions whose name was already taken, which `merge` leaves behind.
    pendingTasks_.clear();
    for (const std::string& name : pendingRemovals_) {
        tasks_.erase(name);
    }
    pendingRemovals_.clear();
}

} // namespace engine::core
