// The actions that hold no others.

#include "libraries/stage/actions/Actions.hpp"

#include <algorithm>
#include <cmath>

#include "libraries/stage/scene/Node.hpp"

namespace stage {
namespace {

/// An action written as a function: `begin` looks at the node and returns the function that puts it at a progress.
template <class Begin>
class Tween final : public Action {
public:
    Tween(float seconds, Begin begin) : Action{seconds}, begin_{std::move(begin)} {}

    // Copies `begin_` but not `apply_`, so the clone looks at its own node when it starts.
    Action* clone() const override { return make<Tween>(duration(), begin_); }

    void start(Node& target) override {
        Action::start(target);
        // Each start reads the node afresh, so a repeated action goes on from where the node is
        // then. `emplace` is needed because a lambda with captures cannot be assigned.
        apply_.emplace(begin_(target));
    }

    void update(float progress) override { (*apply_)(progress); }

private:
    Begin begin_;
    std::optional<std::invoke_result_t<Begin, Node&>> apply_;
};

template <class Begin>
Action* tween(float seconds, Begin begin) {
    return make<Tween<Begin>>(seconds, std::move(begin));
}

class Delay final : public Action {
public:
    using Action::Action;

    Action* clone() const override { return delay(duration()); }
    void update(float) override {}
    // The base's answer of 0 would mean a change in every frame. A delay of 5 seconds that has run
    // for 2 answers 3.
    float idleTime() const override { return duration() - static_cast<float>(elapsed()); }
};

// Has no duration, so the first step calls `update` once with 1 and ends it.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_{std::move(effect)} {}

    Action* clone() const override { return make<Instant>(effect_); }
    void update(float) override { effect_(*target()); }

private:
    std::function<void(Node&)> effect_;
};

Point between(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// Compares the node's position with the one it set last, and moves both ends by the difference.
// Going from x = 0 to 100, it sets 50 at half way; if something else then pushes the node to 60,
// the ends become 10 and 110, and progress 0.6 gives 70. Two moves on one node add up in this way,
// each seeing the other's share as a shift.
auto moving(Node& node, Point to) {
    return [&node, from = node.position(), to, last = node.position()](float progress) mutable {
        const Point shiftedByOthers = node.position() - last;
        from += shiftedByOthers;
        to += shiftedByOthers;
        last = between(from, to, progress);
        node.setPosition(last);
    };
}

// Unlike a move, this sets the rotation outright, so a turn made by anything else meanwhile is
// overwritten.
auto turning(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

} // namespace

Action* moveBy(float seconds, Point offset) {
    // The end is worked out when the action starts, not when it is built, so the offset counts
    // from the node's position at that moment.
    return tween(seconds, [=](Node& node) { return moving(node, node.position() + offset); });
}

Action* moveTo(float seconds, Point position) {
    return tween(seconds, [=](Node& node) { return moving(node, position); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y) {
    return tween(seconds, [=](Node& node) {
        return [&node, from = Point{node.scaleX(), node.scaleY()}, to = Point{x, y}](float progress) {
            const Point scale = between(from, to, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action* rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

Action* rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // `std::remainder` brings the difference into -180 to 180. From 350 to 10 the difference
        // of -340 becomes 20, so the turn runs from -10, the same direction as 350, up to 10.
        // Shifting the start rather than the end lets the rotation finish on exactly `degrees`.
        return turning(node, degrees - std::remainder(degrees - node.rotation(), 360.0f), degrees);
    });
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](Node& node) {
        return [&node, from = static_cast<float>(node.opacity()), to = static_cast<float>(opacity)](float progress) {
            // Eased progress may overshoot, and a value outside the byte's range would wrap round.
            // Fading from 0 to 255, progress 1.2 gives 306, which is held at 255 instead of
            // turning into 50.
            node.setOpacity(
                static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L)));
        };
    });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* delay(float seconds) {
    return make<Delay>(seconds);
}

Action* call(std::function<void()> function) {
    return make<Instant>([function = std::move(function)](Node&) {
        // Calling an empty `std::function` throws, so an empty one just does nothing.
        if (function) {
            function();
        }
    });
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    // Runs inside the action's own step, so the node must be kept alive by the runner until that
    // step returns.
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

} // namespace stage
