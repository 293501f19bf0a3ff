/*
 * Chains actions into sequences and spawns, and moves nodes in normalised coordinates. A Builder
 * starts out with two placeholders that append replaces in turn, and nests itself once both are
 * used. The moves remember the position that they last set, so that each update can tell what else
 * has shifted the node; RelativeMoveTo only works out its delta at the start and leaves the rest
 * to RelativeMoveBy.
 */
#include "libraries/jw-library/JWAction.hpp"

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace jw {
namespace {

/// Fills the places of a builder that has fewer than two actions.
class ExtraAction final : public stage::Action {
public:
    Action* clone() const override { return stage::make<ExtraAction>(); }
    Action* reverse() const override { return clone(); }
    void update(float) override {}
};

template <class Move>
Move* createMove(float duration, stage::Point point) {
    Move* move = stage::make<Move>();
    return move->initWithDuration(duration, point) ? move : nullptr;
}

} // namespace

namespace detail {

// With both places filled from the start, the group is whole even if only one action or none is
// appended.
template <class Self, class Group>
Builder<Self, Group>::Builder() : Group{{stage::make<ExtraAction>(), stage::make<ExtraAction>()}} {}

template <class Self, class Group>
Self* Builder<Self, Group>::append(stage::Action* action) {
    // A null action or a group that is not done is refused, yet the chain goes on, since this is
    // returned either way.
    if (stage::check(action && this->isDone())) {
        auto pair = this->members();
        if (actionCount_ < pair.size()) {
            pair[actionCount_] = action;
        } else {
            // With a and b in place, adding c moves them into a new group and leaves ((a, b), c).
            // The new group gets just two actions, so it does not nest in turn.
            pair = {create()->append(pair[0])->append(pair[1]), action};
        }
        this->setMembers(std::move(pair));
        ++actionCount_;
    }
    return static_cast<Self*>(this);
}

template <class Self, class Group>
Self* Builder<Self, Group>::append(const std::function<void()>& function) {
    return append(stage::call(function));
}

template <class Self, class Group>
Self* Builder<Self, Group>::delay(float seconds) {
    return append(stage::delay(seconds));
}

// The member templates are defined in this file only, so each further kind of group needs its own
// line here.
template class Builder<Sequence, stage::Sequence>;
template class Builder<Spawn, stage::Spawn>;

} // namespace detail

RelativeMoveBy* RelativeMoveBy::create(float duration, stage::Point delta) {
    return createMove<RelativeMoveBy>(duration, delta);
}

bool RelativeMoveBy::initWithDuration(float duration, stage::Point delta) {
    setDuration(duration);
    delta_ = delta;
    return true;
}

RelativeMoveBy* RelativeMoveBy::clone() const {
    return create(duration(), delta_);
}

RelativeMoveBy* RelativeMoveBy::reverse() const {
    return create(duration(), -delta_);
}

// Final, so that subclasses take their measurements in startWithTarget, after the base class has
// started.
void RelativeMoveBy::start(stage::Node& target) {
    Action::start(target);
    startWithTarget(target);
}

void RelativeMoveBy::startWithTarget(stage::Node& target) {
    // Both are equal, so the first update finds no shift unless the node has moved since.
    startPosition_ = previousPosition_ = target.normalizedPosition();
}

void RelativeMoveBy::update(float progress) {
    if (stage::Node* node = target()) {
        // Whatever moved the node since the last update is added to the start. With a start of 0
        // and a delta of 10, the node is at 5 at half time; pushed to 7, it gets a start of 2 and
        // stands at 8 at progress 0.6.
        startPosition_ += node->normalizedPosition() - previousPosition_;
        previousPosition_ = startPosition_ + delta_ * progress;
        node->setNormalizedPosition(previousPosition_);
    }
}

RelativeMoveTo* RelativeMoveTo::create(float duration, stage::Point end) {
    return createMove<RelativeMoveTo>(duration, end);
}

bool RelativeMoveTo::initWithDuration(float duration, stage::Point end) {
    endPosition_ = end;
    // The delta stays zero until the start, as it depends on where the node then stands.
    return RelativeMoveBy::initWithDuration(duration, {});
}

RelativeMoveTo* RelativeMoveTo::clone() const {
    return create(duration(), endPosition_);
}

RelativeMoveTo* RelativeMoveTo::reverse() const {
    stage::check(false);
    return nullptr;
}

void RelativeMoveTo::startWithTarget(stage::Node& target) {
    RelativeMoveBy::startWithTarget(target);
    // Needs the start position that the base class has just measured: from 0.2 to 0.5 the delta is
    // 0.3. It stays fixed, so a push on the way shifts the end as well.
    delta_ = endPosition_ - startPosition_;
}

} // namespace jw
