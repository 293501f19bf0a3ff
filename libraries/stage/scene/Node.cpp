// A node's life on the stage, its time and its drawing. NodePlace.cpp and NodeTree.cpp hold the rest.

#include "libraries/stage/scene/Node.hpp"

#include "libraries/stage/actions/ActionRunner.hpp"
#include "libraries/stage/base/Census.hpp"
#include "libraries/stage/scene/Component.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace stage {
namespace {

// Shares one set of keys with the callers of `schedule`: with a schedule of their own under this
// key, `scheduleUpdate` would do nothing.
constexpr std::string_view UpdateKey = "node_update";

ActionRunner& actions() {
    return Director::instance().actions();
}

Scheduler& scheduler() {
    return Director::instance().scheduler();
}

} // namespace

Node* Node::create() {
    return make<Node>();
}

Node::Node() {
    ++Census::nodes;
}

Node::~Node() {
    --Census::nodes;
    // The children are cut loose first: what follows may run callbacks, and those must not climb to this node.
    inDrawingOrder([](Node& child) { child.parent_ = nullptr; }, [] {});
    // Removal shortens the list, so the last component is looked up anew each time.
    while (!components_.empty()) {
        removeComponent(components_.back());
    }
    Director::instance().events().removeListenersOf(*this);
    stopAllActions();
    // Schedules hold this node by its bare address, as owner and in the update callback, so none
    // may outlast it.
    scheduler().unscheduleAll(this);
}

void Node::onEnter() {
    // Set before the children enter, so that whatever their `onEnter` runs already finds this node
    // running.
    running_ = true;
    phase_ = Phase::FadingIn;
    forEachChild([this](Node& child) {
        // A handler may take this node off the stage in the middle of the walk, and then the
        // remaining children must not enter. A child that has already entered is not entered
        // twice.
        if (running_ && !child.running_) {
            child.onEnter();
        }
    });
    // The node's own time starts after its children have entered, and not at all if it has left
    // meanwhile.
    if (running_) {
        resume();
    }
}

void Node::onEnterTransitionFinished() {
    phase_ = Phase::Shown;
    forEachChild([](Node& child) {
        // Passes over children that are off the stage or have already been told.
        if (child.running_ && child.phase_ == Phase::FadingIn) {
            child.onEnterTransitionFinished();
        }
    });
}

void Node::onExitTransitionStarted() {
    phase_ = Phase::FadingOut;
    forEachChild([](Node& child) {
        if (child.running_ && child.phase_ != Phase::FadingOut) {
            child.onExitTransitionStarted();
        }
    });
}

void Node::onExit() {
    // Cleared before the children leave, so their handlers see this node as gone. The check on
    // each child keeps `onExit` from reaching one that is not running.
    running_ = false;
    pause();
    forEachChild([](Node& child) {
        if (child.running_) {
            child.onExit();
        }
    });
}

void Node::cleanUp() {
    stopAllActions();
    scheduler().unscheduleAll(this);
    // Reaches the whole subtree. Listeners and components stay, so a node can be used again but
    // must start its actions and schedules anew.
    forEachChild(&Node::cleanUp);
}

Action* Node::runAction(Action* action) {
    actions().run(action, *this);
    return action;
}

void Node::stopAction(Action* action) {
    actions().stop(action, *this);
}

void Node::stopAllActions() {
    actions().stopAll(*this);
}

Action* Node::actionByTag(int tag) const {
    return actions().find(*this, tag);
}

std::size_t Node::runningActionCount() const {
    return actions().count(*this);
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback) {
    // The node is named twice: as `owner`, by which `unschedule`, `cleanUp` and the destructor
    // find the entry, and as `pausedWith`, which ties it to the node's pauses.
    scheduler().schedule({
        .owner = this,
        .key = std::string{key},
        .interval = interval,
        .callback = std::move(callback),
        .pausedWith = this,
    });
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

void Node::scheduleUpdate() {
    // A repeated call keeps the schedule that is there.
    if (!scheduler().isScheduled(this, UpdateKey)) {
        schedule(UpdateKey, 0, [this](float seconds) { update(seconds); });
    }
}

void Node::unscheduleUpdate() {
    unschedule(UpdateKey);
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setCascadeColor(bool cascade) {
    // Set on both nodes because `displayedColor` asks a child's direct parent, and that may be the
    // holder instead of this node.
    cascadesColor_ = holder().cascadesColor_ = cascade;
}

void Node::setCascadeOpacity(bool cascade) {
    cascadesOpacity_ = holder().cascadesOpacity_ = cascade;
}

Color Node::displayedColor() const {
    // A protected child takes its parent's colour and opacity whatever the parent's flags say.
    const bool takesColor = parent_ && (protected_ || parent_->cascadesColor_);
    const bool takesOpacity = parent_ && (protected_ || parent_->cascadesOpacity_);
    if (!takesColor && !takesOpacity) {
        return color_;
    }
    const Color above = parent_->displayedColor();
    // What is not taken is replaced by a factor that changes nothing, white or alpha 255: with
    // opacity alone cascading, a red child under a half transparent blue parent stays red and
    // turns half transparent.
    return color_ * (takesColor ? above : Color::White).withAlpha(takesOpacity ? above.alpha : 255);
}

void Node::visit(DrawList& list, const Transform& parentToWorld) {
    // Being hidden ends the walk here, so the children are not visited either, whatever their own
    // flags.
    if (visible_) {
        // The node's own transform applies first and the parent's after it; swapped, a child would
        // not turn and scale with its parent.
        drawTree(list, parentToWorld * nodeToParent());
    }
}

void Node::drawTree(DrawList& list, const Transform& world) {
    // The node's own picture is drawn in the middle of the walk, so children can lie behind it as
    // well as in front.
    inDrawingOrder([&](Node& child) { child.visit(list, world); }, [&] { draw(list, world); });
}

} // namespace stage
