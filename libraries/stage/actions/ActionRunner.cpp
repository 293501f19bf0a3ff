/*
 * Holds the started actions of all nodes in one roster and steps them once per `update`. An
 * action's target doubles as its running state: starting sets it, stopping clears it, and a
 * cleared target keeps the action from being stepped later in the same pass.
 */
#include "libraries/stage/actions/ActionRunner.hpp"

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {
namespace {

bool isUnderWay(const Action& action) {
    return !action.isDone() && !action.target()->isPaused();
}

} // namespace

void ActionRunner::run(Action* action, Node& target) {
    if (check(action && action->isDone())) {
        // An action that ran before may still carry the flag, and would then be stepped in the
        // very frame that starts it again.
        action->due_ = false;
        action->start(target);
        actions_.add(action);
    }
}

template <class Predicate>
void ActionRunner::stopIf(Predicate matches) {
    actions_.removeIf([&](Action& action) {
        if (!matches(action)) {
            return false;
        }
        // Removal alone would leave the target set, and the action would still look as if it were
        // running to `run` and to a pass that has yet to reach it.
        action.stop();
        return true;
    });
}

void ActionRunner::stop(Action* action, const Node& target) {
    stopIf([&](const Action& other) { return &other == action && other.target() == &target; });
}

void ActionRunner::stopAll(const Node& target) {
    stopIf([&](const Action& action) { return action.target() == &target; });
}

void ActionRunner::clear() {
    stopIf([](const Action&) { return true; });
}

Action* ActionRunner::find(const Node& target, int tag) const {
    return actions_.find([&](const Action& action) { return action.target() == &target && action.tag() == tag; });
}

std::size_t ActionRunner::count(const Node& target) const {
    std::size_t total = 0;
    actions_.forEach([&](const Action& action) { total += action.target() == &target; });
    return total;
}

void ActionRunner::update(float seconds) {
    // Settled beforehand: of two calls due on a node, the second is still made when the first opens a dialog over it.
    actions_.forEach([](Action& action) { action.due_ = isUnderWay(action); });
    actions_.pass([=](Action& action) {
        // The reference keeps the node alive while the step runs, since an action may remove its
        // own node. The target is null if an earlier action in this pass stopped this one.
        if (const Ref<Node> target = action.target(); target && action.due_) {
            action.step(seconds);
        }
        return !action.isDone();
    });
}

float ActionRunner::idleTime() const {
    // Stays `Forever` when there are no actions or all of them are paused.
    float idle = Forever;
    actions_.forEach([&](const Action& action) {
        if (isUnderWay(action)) {
            idle = std::min(idle, action.idleTime());
        }
    });
    return idle;
}

} // namespace stage
