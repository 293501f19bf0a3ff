/*
 * Counts down timers and, after them, runs the calls posted from other threads. Each update passes
 * over the timers in order, skipping paused ones, then empties the posted queue. The mutex guards
 * only that queue and the waker, so everything that touches the timers belongs on one thread. The
 * idle time tells how long the caller may wait before a frame is needed.
 */
#include "libraries/stage/scene/Scheduler.hpp"

#include <cmath>

#include "libraries/stage/actions/Action.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {
namespace {

auto named(const void* owner, std::string_view key) {
    return [=](const Scheduler::Schedule& schedule) { return schedule.owner == owner && schedule.key == key; };
}

} // namespace

bool Scheduler::Timer::isPaused() const {
    return pausedWith && pausedWith->isPaused();
}

void Scheduler::Timer::advance(float seconds) {
    sinceCall += seconds;
    untilCall -= seconds;
    if (untilCall > TimeTolerance) {
        return;
    }
    // A late call does not shift the next ones, and missed calls are not made up for.
    untilCall = interval > 0 ? interval + std::fmod(untilCall, interval) : 0;
    // The callback may drop the last other reference to the node.
    const Ref<const Node> held = pausedWith;
    callback(static_cast<float>(std::exchange(sinceCall, 0)));
}

void Scheduler::schedule(Schedule schedule) {
    if (check(schedule.callback != nullptr)) {
        // Since the old timer goes first, a renewed schedule moves to the end of the order and
        // waits a full interval.
        unschedule(schedule.owner, schedule.key);
        timers_.add(std::make_shared<Timer>(Timer{std::move(schedule)}));
    }
}

void Scheduler::unschedule(const void* owner, std::string_view key) {
    timers_.removeIf(named(owner, key));
}

void Scheduler::unscheduleAll(const void* owner) {
    timers_.removeIf([=](const Timer& timer) { return timer.owner == owner || timer.pausedWith == owner; });
}

bool Scheduler::isScheduled(const void* owner, std::string_view key) const {
    return timers_.find(named(owner, key)) != nullptr;
}

void Scheduler::post(std::function<void()> call) {
    const std::scoped_lock lock{mutex_};
    posted_.push_back(std::move(call));
    // Only the first call in an empty queue wakes the loop. The waker runs under the lock, so it
    // must not post.
    if (wake_ && posted_.size() == 1) {
        wake_();
    }
}

void Scheduler::update(float seconds) {
    timers_.pass([=](Timer& timer) {
        if (!timer.isPaused()) {
            timer.advance(seconds);
        }
        return true;
    });
    // The queue is taken whole and run unlocked, so a call may post another, which waits for the
    // next update.
    for (const auto& call : takePosted()) {
        call();
    }
}

std::vector<std::function<void()>> Scheduler::takePosted() {
    const std::scoped_lock lock{mutex_};
    return std::exchange(posted_, {});
}

float Scheduler::idleTime() const {
    float idle = Forever;
    timers_.forEach([&](const Timer& timer) {
        if (timer.keepsAwake && !timer.isPaused() && !(timer.isIdle && timer.isIdle())) {
            idle = std::min(idle, static_cast<float>(timer.untilCall));
        }
    });
    const std::scoped_lock lock{mutex_};
    return posted_.empty() ? idle : 0;
}

void Scheduler::setWaker(std::function<void()> wake) {
    const std::scoped_lock lock{mutex_};
    wake_ = std::move(wake);
}

void Scheduler::clear() {
    timers_.removeIf([](const Timer&) { return true; });
    takePosted();
}

} // namespace stage
