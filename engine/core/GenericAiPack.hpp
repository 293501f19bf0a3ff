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
    /// the older's task over in place: replaced during a tick, a task would be gone at the next.
    /// Only the table drops a controller that nothing replaces, as its screen leaves: screens change between ticks.
    void schedule() {
        auto polled = polled_.lock();
        if (!polled) {
            polled = std::make_shared<GenericAiPack*>();
            const auto poll = [polled](Scheduler::Duration) {
                if (GenericAiPack* pack = *polled) {
                    pack->updateComputation();
                }
            };
            scheduler().schedule(TaskName, poll, {}, Scheduler::Forever);
            polled_ = polled;
        }
        *polled = this;
    }

    /// Leaves the task alone if another pack has taken it over.
    void unschedule() {
        if (const auto polled = polled_.lock(); polled && *polled == this) {
            // Removed during a tick, the task still runs in that tick.
            *polled = nullptr;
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
    /// The pack that the one task polls, null once that pack is gone. Held by the task, so it expires with the task.
    static inline std::weak_ptr<GenericAiPack*> polled_;
};

} // namespace engine::core
