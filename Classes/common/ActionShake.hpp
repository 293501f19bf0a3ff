#pragma once

#include "libraries/stage/actions/Action.hpp"

namespace vesko {

/// Shakes a node that rests at its parent's origin: at full strength for half the time, then ever less.
/// It leaves the node there, and ends the node's per-frame update.
class ActionShake : public stage::Action {
public:
    /// The duration is in seconds and the magnitude in points.
    static ActionShake* create(float duration = 0.8f, float speed = 6, float magnitude = 4) {
        return stage::make<ActionShake>(duration, speed, magnitude);
    }
    ActionShake(float duration, float speed, float magnitude)
        : Action{duration}, speed_{speed}, magnitude_{magnitude} {}

    /// Value noise: a fixed value from -1 to 1 at each whole point, blended linearly between them.
    static double noise(double x, double y);

    void update(float progress) override;

private:
    float speed_;
    float magnitude_;
};

} // namespace vesko
