/*
 * Checks when scheduled tasks run, which names are taken, and what a task may do to the scheduler
 * during a tick. Each tick passes 40 ms, and the tests read the marks left by tasks between the
 * full stops.
 */
#include "engine/core/Scheduler.hpp"

#include <gtest/gtest.h>

namespace engine::core {
namespace {

using namespace std::chrono_literals;

class SchedulerTest : public testing::Test {
protected:
    Scheduler::Callback note(char mark) {
        return [this, mark](auto) { ran_ += mark; };
    }

    /// What ran in ticks of 40 ms, with a full stop after each tick.
    std::string tick(int count) {
        for (; count > 0; --count) {
            scheduler_.process(40ms);
            ran_ += '.';
        }
        return std::exchange(ran_, {});
    }

    Scheduler scheduler_;
    std::string ran_;
};

TEST_F(SchedulerTest, RunsAtEveryTickOnceTheDelayIsOver) {
    scheduler_.schedule("task", note('a'), 80ms, 2);
    // The name is taken, so this call is ignored and no x appears.
    scheduler_.schedule("task", note('x'), 0ms, 9);
    // The delay ends with the second tick, at 80 ms. The two runs fall in ticks two and three,
    // after which the name is free again.
    EXPECT_EQ(tick(4), ".a.a..");

    scheduler_.schedule("task", note('b'), 81ms, Scheduler::Forever);
    // At 80 ms the delay of 81 ms is not over, so the first run is in the third tick, at 120 ms.
    EXPECT_EQ(tick(4), "..b.b.");
    scheduler_.unschedule("task");
    scheduler_.unschedule("unknown");
    EXPECT_EQ(tick(1), ".");
}

TEST_F(SchedulerTest, WhatATaskSchedulesWaitsForTheNextTickAndCanBeTakenBack) {
    const auto scheduleTwo = [this](auto elapsed) {
        EXPECT_EQ(elapsed, 40ms);
        scheduler_.scheduleOnce("kept", note('a'), 0ms);
        scheduler_.scheduleOnce("taken back", note('x'), 0ms);
        // Its own name is still taken.
        scheduler_.scheduleOnce("outer", note('y'), 0ms);
    };
    scheduler_.scheduleOnce("outer", scheduleTwo, 0ms);
    EXPECT_EQ(tick(1), ".");
    scheduler_.unschedule("taken back");
    // "kept" runs once in the tick after the one that scheduled it. There is no y, because "outer"
    // still held its name while it ran.
    EXPECT_EQ(tick(2), "a..");
}

TEST_F(SchedulerTest, WorksOnAfterATaskThrows) {
    scheduler_.scheduleOnce("empty", {}, 0ms);
    EXPECT_THROW(tick(1), std::bad_function_call);
    scheduler_.scheduleOnce("next", note('a'), 0ms);
    // The failed task is gone, or this tick would throw again.
    EXPECT_EQ(tick(2), "a..");
}

} // namespace
} // namespace engine::core
