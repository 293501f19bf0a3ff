#include <cmath>
#include <numbers>

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/base/Ref.hpp"

namespace stage {
namespace {

class Ease final : public Action {
public:
    Ease(Action& inner, std::function<float(float)> curve)
        : Action{inner.duration()}, inner_{&inner}, curve_{std::move(curve)} {}

    Action* clone() const override { return ease(inner_->clone(), curve_); }

    void start(Node& target) override {
        Action::start(target);
        inner_->start(target);
    }

    void stop() override {
        Action::stop();
        inner_->stop();
    }

    // The ends are exact, whatever the curve's rounding.
    void update(float progress) override {
        inner_->update(progress == 0 || progress == 1 ? progress : curve_(progress));
    }

private:
    Ref<Action> inner_;
    std::function<float(float)> curve_;
};

/// A swing about zero that starts at one and dies down to a thousandth at `time` 1.
float dampedSwing(float time, float period) {
    return std::exp2(-10 * time) * std::cos(2 * std::numbers::pi_v<float> * time / period);
}

} // namespace

Action* ease(Action* action, std::function<float(float)> curve) {
    return check(action) ? make<Ease>(*action, std::move(curve)) : nullptr;
}

Action* easeBackIn(Action* action) {
    constexpr float Pull = 1.70158f; // Draws back by a tenth of the way.
    return ease(action, [](float t) { return t * t * ((Pull + 1) * t - Pull); });
}

Action* easeElasticOut(Action* action, float period) {
    return ease(action, [period](float t) { return 1 - dampedSwing(t, period); });
}

Action* easeElasticInOut(Action* action, float period) {
    return ease(action, [period](float t) {
        const float swing = dampedSwing(std::abs(2 * t - 1), period) / 2;
        return t < 0.5f ? swing : 1 - swing;
    });
}

} // namespace stage
