#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "libraries/stage/actions/Action.hpp"
#include "libraries/stage/base/Geometry.hpp"

// The builders of the stock actions:
//
//     node->runAction(sequence({easeBackIn(moveBy(0.1f, {0, 20})), delay(0.5f), call([this] { onLanded(); })}));
//
// Every one of them can be cloned.

namespace stage {

/// Moves add up: whatever else shifts the node meanwhile shifts the move's end with it.
Action* moveBy(float seconds, Point offset);
Action* moveTo(float seconds, Point position);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);

/// Clockwise.
Action* rotateBy(float seconds, float degrees);
/// Takes the shorter way round.
Action* rotateTo(float seconds, float degrees);

/// From the opacity that the node has.
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);

Action* delay(float seconds);

// Instant actions. Like any other, they wait for the node's next step.
Action* call(std::function<void()> function);
Action* show();
Action* hide();
/// Removes the node from its parent with clean-up, which ends its actions: nothing after it in a sequence runs.
Action* removeSelf();

/// One after another, without losing time between them.
Action* sequence(const std::vector<Action*>& actions);
/// Side by side, for as long as the longest.
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* action, unsigned times);
Action* repeatForever(Action* action);
/// Changes `node`, but is paused and stopped with the node that runs it. It ends early if `node` dies.
Action* targeted(Node* node, Action* action);

/// Bends the progress of `action` by `curve`, which takes 0 to 0 and 1 to 1.
Action* ease(Action* action, std::function<float(float)> curve);
/// Draws back before it sets off.
Action* easeBackIn(Action* action);
/// Swings about the end; `period` is one swing as a fraction of the duration.
Action* easeElasticOut(Action* action, float period = 0.3f);
Action* easeElasticInOut(Action* action, float period = 0.3f);

} // namespace stage
