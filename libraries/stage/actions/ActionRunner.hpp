#pragma once

#include "libraries/stage/actions/Action.hpp"
#include "libraries/stage/base/Ref.hpp"
#include "libraries/stage/scene/Roster.hpp"

namespace stage {

/// Steps the actions of all nodes, in the order in which they were started. Reach it through `Node::runAction`.
///
/// An action may do anything. What it stops takes no further step, not even the rest of a sequence; what it starts
/// waits a frame; a node that it pauses or resumes is so from the next frame on.
class ActionRunner {
public:
    void run(Action* action, Node& target);
    void stop(Action* action, const Node& target);
    void stopAll(const Node& target);

    Action* find(const Node& target, int tag) const;
    std::size_t count(const Node& target) const;

    void update(float seconds);
    /// For how many seconds no action will change anything.
    float idleTime() const;
    void clear();

private:
    template <class Predicate>
    void stopIf(Predicate matches);

    Roster<Ref<Action>> actions_;
};

} // namespace stage
