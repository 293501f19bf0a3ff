#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/StateListenerList.hpp"
#include "engine/vesko/Script.hpp"
#include "tests/Classes/support/Game.hpp"
#include "tests/soak/Dice.hpp"
#include "tests/soak/UnreliableAds.hpp"

namespace soak {

/// The whole game on a machine that is hard on it: frames of any length, a clock that jumps between runs, and ads that
/// cannot be relied on. The deals and the computer players' moves come from the dice. It throws at the first fault.
class Machine {
public:
    explicit Machine(Dice& dice);

    /// Delivered with the next frame.
    void send(stage::InputEvent event) { input_.push_back(std::move(event)); }
    /// Lets at least that much time pass, and at least a frame's worth. Like the main loop, it makes no frame while the
    /// stage says that it is idle, and starts the game again if it has ended.
    void wait(float seconds = 0);
    /// Minimises the window, and brings it back after that long.
    void stayInBackground(float seconds);
    /// Quits, and starts again some time later with other ads and another shape of window.
    void restart();

    /// Throws if the log has an error or assertion line, or the table differs from the rules.
    void inspect();

    /// Seconds since the first start, without those between runs.
    double uptime() const { return uptime_; }
    std::size_t dealsPaid() const { return paidDeals_.size(); }
    bool hasLostAnAd() const { return ads_->hasLostAReport(); }

private:
    float nextFrameSeconds();
    void passTime(float seconds);
    void refillDeals();
    void onDealPaid();
    void onLogLine(stage::LogLevel level, std::string_view line);

    Dice& dice_;
    double wallClock_ = 1'700'000'000;
    engine::vesko::Script script_;
    support::Game game_;
    bool hasLoggedAProblem_ = false;
    stage::LogRedirect log_{std::bind_front(&Machine::onLogLine, this)};
    /// The game owns it.
    UnreliableAds* ads_ = nullptr;
    engine::core::StateListenerList listeners_;

    std::vector<stage::InputEvent> input_;
    double uptime_ = 0;
    float sinceLastFrame_ = 0;
    /// Alive on the first launch screen.
    std::optional<std::size_t> nodesAtStart_;
    /// Each as it ended.
    std::set<engine::SaveMap> paidDeals_;
};

} // namespace soak
