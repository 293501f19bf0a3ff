#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace engine::core {

namespace detail {

class GenericAiProtocol {
public:
    virtual ~GenericAiProtocol() = default;

    virtual bool isComputing() const = 0;
};

} // namespace detail

/// Runs one search at a time, on a thread of its own and on its own copy of the state. Nothing here blocks, except that
/// the destructor waits for a search that still runs.
template <class State>
class GenericAi final : public detail::GenericAiProtocol {
public:
    using Action = typename State::ActionType;
    using SearchFunction = std::function<Action(State)>;
    using Clock = std::chrono::steady_clock;

    explicit GenericAi(SearchFunction searchFunction) : searchFunction_{std::move(searchFunction)} {}

    /// Starts a search, unless one is running. An answer that was never taken is dropped.
    void computeMove(const State& state) {
        if (!isComputing()) {
            startTime_ = Clock::now();
            result_ = std::async(std::launch::async, searchFunction_, state);
        }
    }

    bool isComputing() const override {
        return result_.valid() && result_.wait_for(std::chrono::seconds::zero()) != std::future_status::ready;
    }

    Clock::time_point getStartTime() const { return startTime_; }

    /// Takes the answer; null while there is none. Throws what the search threw.
    std::unique_ptr<Action> getComputedMove() {
        return result_.valid() && !isComputing() ? std::make_unique<Action>(result_.get()) : nullptr;
    }

private:
    Clock::time_point startTime_{};
    SearchFunction searchFunction_;
    std::future<Action> result_;
};

} // namespace engine::core
