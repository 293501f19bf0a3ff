#pragma once

#include <future>
#include <map>
#include <vector>

#include "desktop/ads/StandInAds.hpp"
#include "tests/soak/Dice.hpp"

namespace soak {

/// The desktop's ads, but the end of an ad is reported at once, late or never.
class UnreliableAds final : public stage::HostPlugin {
public:
    UnreliableAds(Dice& dice, desktop::AdPlaceholders shown, stage::ResultListener report);

    stage::Value call(std::string_view method, const stage::Value& argument) override;

    /// Lets time pass, and makes the reports that are then due.
    void advance(float seconds);

    /// The button of the ad that covers the screen, or null.
    static stage::Node* closeButton();
    bool hasLostAReport() const { return hasLostAReport_; }

private:
    /// On the stand-in's thread.
    void collect(int code);
    void holdBack(std::vector<int> codes);

    Dice& dice_;
    stage::ResultListener report_;

    std::vector<int> collected_;
    std::promise<std::vector<int>> ending_;
    /// Valid while an ad runs.
    std::future<std::vector<int>> end_;

    double now_ = 0;
    /// By the time at which they are due.
    std::multimap<double, std::vector<int>> heldBack_;
    bool hasLostAReport_ = false;

    /// Last, so that its thread has ended before the rest goes.
    desktop::StandInAds standIn_;
};

} // namespace soak
