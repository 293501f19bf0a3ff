#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ControllerManager.hpp"
#include "engine/core/GenericAi.hpp"

namespace engine::core {

/// The searches under way. The scheduler polls it at every tick, so their moves come back on the main thread.
template <class State>
class GenericAiPack {
public:
    using Ai = GenericAi<State>;
    using Callback = std::function<void(const typename Ai::Action&)>;

    struct Computation {
        /// Its callback will never run.
        bool cancelled = false;
        /// The move is held back until more than this has passed since the search started.
        std::chrono::milliseconds delay;
        Callback callback;
        std::unique_ptr<Ai> ai;
    };

    GenericAiPack() = default;
    GenericAiPack(const GenericAiPack&) = delete;
    GenericAiPack& operator=(const GenericAiPack&) = delete;
    /// Waits for the searches that still run.
    ~GenericAiPack() { unschedule(); }

    /// Starts the polling. A controller is made before the one that it replaces is destroyed, so the newer pack takes
    /// the task over from the older.
    void schedule() {
        const auto token = std::make_shared<GenericAiPack*>(this);
        scheduler().unschedule(TaskName);
        scheduler().schedule(
            TaskName, [token](Scheduler::Duration) { (*token)->updateComputation(); }, {}, Scheduler::Forever);
        taskToken_ = token;
    }

    /// Leaves the task alone if another pack has taken it over.
    void unschedule() {
        if (!taskToken_.expired()) {
            scheduler().unschedule(TaskName);
        }
    }

    /// Adopts a search that has been started.
    void compute(std::unique_ptr<Ai> ai, const Callback& callback, std::chrono::milliseconds delay) {
        computations_.push_back({.delay = delay, .callback = callback, .ai = std::move(ai)});
    }

    void cancelAll() {
        for (Computation& computation : computations_) {
            computation.cancelled = true;
        }
    }

    /// Hands over the moves that are ready, the last in the list first, and drops the cancelled searches. It blocks
    /// only to drop a search that still runs.
    void updateComputation() {
        for (std::size_t index = computations_.size(); index-- > 0;) {
            Computation& computation = computations_.at(index);
            if (computation.cancelled) {
                take(index);
            } else if (const auto move = isDue(computation) ? computation.ai->getComputedMove() : nullptr) {
                // Out of the list first, so that the callback may start another search.
                take(index).callback(*move);
            }
        }
    }

private:
    static constexpr const char* TaskName = "generic_ai_pack";

    static Scheduler& scheduler() { return *ControllerManager::getInstance()->getScheduler(); }

    static bool isDue(const Computation& computation) {
        const auto elapsed = Ai::Clock::now() - computation.ai->getStartTime();
        return std::chrono::floor<std::chrono::milliseconds>(elapsed) > computation.delay;
    }

    Computation take(std::size_t index) {
        std::swap(computations_[index], computations_.back());
        Computation taken = std::move(computations_.back());
        computations_.pop_back();
        return taken;
    }

    std::vector<Computation> computations_;
    /// Held by this pack's task, so it expires when the task is gone.
    std::weak_ptr<void> taskToken_;
};

} // namespace engine::core
