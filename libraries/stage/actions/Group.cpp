/*
 * Spends frame time on member actions in turn, side by side, over and over, or on another node.
 * `step` counts the time and hands it to the subclass's `advance`, which steps members and returns
 * what they left unused, so that an enclosing group can spend it. Sequence and Repeat take a
 * member that is done as one still to be started, and start it when its turn comes.
 */
#include "libraries/stage/actions/Group.hpp"

#include <algorithm>

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {

void Group::start(Node& target) {
    Action::start(target);
    passed_ = 0;
}

void Group::stop() {
    Action::stop();
    for (Action* member : members_) {
        member->stop();
    }
}

double Group::step(double seconds) {
    passed_ += seconds;
    return advance(seconds);
}

void Group::update(float progress) {
    if (!isDone()) {
        // An easing gives a fraction, so the step is the difference from the time already passed.
        // With a duration of 2 and 0.5 passed, a progress of 0.75 steps by 1; a fall to 0.5 then
        // steps by 0.
        step(std::max(double{progress} * duration() - passed_, 0.0));
    }
}

float Group::idleTime() const {
    float idle = Forever;
    for (const Action* member : members_) {
        if (!member->isDone()) {
            idle = std::min(idle, member->idleTime());
        }
    }
    // Also 0 when no member is under way, as in a sequence that has started but not yet stepped.
    return idle == Forever ? 0 : idle;
}

void Group::setMembers(Members members) {
    check(std::erase(members, nullptr) == 0);
    members_ = std::move(members);
}

Group::Members Group::cloneMembers() const {
    Members clones;
    for (const Action* member : members_) {
        clones.emplace_back(member->clone());
    }
    return clones;
}

Action* Sequence::clone() const {
    return make<Sequence>(cloneMembers());
}

void Sequence::setMembers(Members added) {
    Group::setMembers(std::move(added));
    double total = 0;
    for (const Action* member : members()) {
        total += member->duration();
    }
    setDuration(static_cast<float>(total));
}

void Sequence::start(Node& target) {
    Group::start(target);
    current_ = 0;
}

double Sequence::advance(double seconds) {
    for (; current_ < members().size(); ++current_) {
        Action& member = *members()[current_];
        if (member.isDone()) {
            member.start(*target());
        }
        seconds = member.step(seconds);
        // A member may stop the whole sequence, which stops that member too; without the first
        // test, the next one would then be started. With members of 1 and 2 seconds, a first step
        // of 1.5 finishes one and passes 0.5 to the other.
        if (isDone() || !member.isDone()) {
            return 0;
        }
    }
    stop();
    return seconds;
}

Action* Spawn::clone() const {
    return make<Spawn>(cloneMembers());
}

void Spawn::setMembers(Members added) {
    Group::setMembers(std::move(added));
    // Cleared first, since `duration()` serves as the running maximum: members of 1 and 3 seconds
    // give 3.
    setDuration(0);
    for (const Action* member : members()) {
        setDuration(std::max(duration(), member->duration()));
    }
}

void Spawn::start(Node& target) {
    Group::start(target);
    for (Action* member : members()) {
        member->start(target);
    }
}

double Spawn::advance(double seconds) {
    // The member that runs longest leaves the least. With 0.2 and 0.7 seconds to go, a step of 1
    // leaves 0.8 and 0.3, so 0.3 is returned.
    double left = seconds;
    for (Action* member : members()) {
        if (!member->isDone()) {
            left = std::min(left, member->step(seconds));
        }
    }
    // True of an empty spawn as well, which ends on its first step.
    if (std::ranges::all_of(members(), &Action::isDone)) {
        stop();
    }
    return left;
}

namespace {

/// The members of a group of one. A missing action is reported, and one that does nothing takes its place.
Group::Members only(Action* action) {
    // The members are thus never empty, so Repeat and Targeted take `front()` untested.
    return {check(action) ? action : delay(0)};
}

class Repeat final : public Group {
public:
    /// Without a number of `times`, for ever.
    Repeat(Action* action, std::optional<unsigned> times) : times_{times} {
        setMembers(only(action));
        setDuration(times ? members().front()->duration() * static_cast<float>(*times) : Forever);
    }

    Action* clone() const override { return make<Repeat>(members().front()->clone(), times_); }

    void start(Node& target) override {
        Group::start(target);
        rounds_ = 0;
    }

private:
    double advance(double seconds) override {
        Action& member = *members().front();
        // An empty `times_` equals no number, so the loop then has no end of its own. A count of 0
        // skips it; two rounds of 0.4 seconds, given a step of 1, leave 0.2.
        for (; rounds_ != times_; ++rounds_) {
            if (member.isDone()) {
                member.start(*target());
            }
            seconds = member.step(seconds);
            // An instant action repeated for ever runs once a frame.
            if (isDone() || !member.isDone() || (!times_ && member.duration() == 0)) {
                return 0;
            }
        }
        stop();
        return seconds;
    }

    std::optional<unsigned> times_;
    unsigned rounds_ = 0;
};

class Targeted final : public Group {
public:
    Targeted(WeakRef<Node> node, Action* action) : node_{std::move(node)} {
        setMembers(only(action));
        setDuration(members().front()->duration());
    }

    Action* clone() const override { return make<Targeted>(node_, members().front()->clone()); }

    void start(Node& target) override {
        Group::start(target);
        // The member works on `node`, not on `target`. If the node is gone, the member is not
        // started and `advance` ends the group.
        if (const Ref<Node> node = node_.lock()) {
            members().front()->start(*node);
        }
    }

private:
    double advance(double seconds) override {
        Action& member = *members().front();
        // Held through the step, so that the node cannot go while its action works on it.
        const Ref<Node> node = node_.lock();
        const double left = node ? member.step(seconds) : seconds;
        if (!node || member.isDone()) {
            stop();
        }
        return left;
    }

    /// Weak, since it is often an ancestor of the node that runs the action.
    WeakRef<Node> node_;
};

} // namespace

Action* sequence(const std::vector<Action*>& actions) {
    return make<Sequence>(Group::Members{actions.begin(), actions.end()});
}

Action* spawn(const std::vector<Action*>& actions) {
    return make<Spawn>(Group::Members{actions.begin(), actions.end()});
}

Action* repeat(Action* action, unsigned times) {
    return make<Repeat>(action, times);
}

Action* repeatForever(Action* action) {
    return make<Repeat>(action, std::nullopt);
}

Action* targeted(Node* node, Action* action) {
    return make<Targeted>(node, action);
}

} // namespace stage
