#include "tests/soak/UnreliableAds.hpp"

#include <utility>

#include "libraries/stage/scene/Director.hpp"
#include "tests/soak/Journal.hpp"

namespace soak {

UnreliableAds::UnreliableAds(Dice& dice, desktop::AdPlaceholders shown, stage::ResultListener report)
    : dice_{dice}, report_{std::move(report)}, standIn_{shown, [this](int code, const auto&) { collect(code); }} {}

stage::Value UnreliableAds::call(std::string_view method, const stage::Value& argument) {
    // An ad that ended earlier in this frame must be accounted for before the next can begin.
    advance(0);
    stage::Value answer = standIn_.call(method, argument);
    // A close button after the call means that an ad has begun, which needs a new promise, as each
    // can be kept only once.
    if (!end_.valid() && closeButton()) {
        ending_ = {};
        end_ = ending_.get_future();
    }
    return answer;
}

stage::Node* UnreliableAds::closeButton() {
    for (stage::Node* panel : stage::Director::instance().overlay()->children()) {
        if (stage::Node* button = panel->childByName("close")) {
            return button;
        }
    }
    return nullptr;
}

void UnreliableAds::collect(int code) {
    collected_.push_back(code);
    // A completed video is not yet the end, so its code waits for the one that follows.
    if (stage::AdResult{code} != stage::AdResult::RewardedVideoCompleted) {
        ending_.set_value(std::exchange(collected_, {}));
    }
}

void UnreliableAds::advance(float seconds) {
    // Waiting for the other thread keeps its speed out of the run.
    if (end_.valid() && !closeButton()) {
        holdBack(end_.get());
    }
    now_ += seconds;
    while (!heldBack_.empty() && heldBack_.begin()->first <= now_) {
        // Taken out before reporting, as a listener may ask for another ad and so enter `advance`
        // again.
        const auto due = heldBack_.extract(heldBack_.begin());
        for (const int code : due.mapped()) {
            report_(code, "");
        }
    }
}

void UnreliableAds::holdBack(std::vector<int> codes) {
    if (dice_.chance(0.05)) {
        hasLostAReport_ = true;
        note("ad", "never answered");
        return;
    }
    const bool late = dice_.chance(0.6);
    note("ad", late ? "answered late" : "answered at once");
    heldBack_.emplace(now_ + (late ? dice_.between(0, dice_.chance(0.7) ? 2 : 20) : 0), std::move(codes));
}

} // namespace soak
