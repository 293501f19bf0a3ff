#pragma once

#include <limits>

#include "libraries/stage/base/Object.hpp"

namespace stage {

class Node;

inline constexpr float Forever = std::numeric_limits<float>::infinity();

/// Frame times do not add up exactly; a moment this close counts as reached.
inline constexpr double TimeTolerance = 1e-5;

/// A change to a node over time. A new kind overrides `update`, and `start` if it must see where the node begins.
class Action : public Object {
public:
    explicit Action(float duration = 0) { setDuration(duration); }

    /// Seconds; zero for an instant action.
    float duration() const { return duration_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// The node that it runs on; null before the start and after the end.
    Node* target() const { return target_; }
    bool isDone() const { return !target_; }

    /// A new action that does the same, and one that undoes it; null for a kind that has none.
    virtual Action* clone() const { return nullptr; }
    virtual Action* reverse() const { return nullptr; }

    // The rest is called by the runner and by actions that hold others.

    /// Begins, or begins again. An override calls the base's first.
    virtual void start(Node& target);
    virtual void stop() { target_ = nullptr; }

    /// Lets time pass for a started action. Returns the part of it that lies beyond the action's end.
    virtual double step(double seconds);

    /// Puts the target where it is at `progress`. That runs from 0 to 1, ends on 1, and may overshoot when eased.
    virtual void update(float progress) = 0;

    /// For how many seconds the started action will change nothing.
    virtual float idleTime() const { return 0; }

protected:
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    double elapsed() const { return elapsed_; }

private:
    friend class ActionRunner;

    Node* target_ = nullptr;
    double elapsed_ = 0;
    float duration_ = 0;
    int tag_ = -1;
    /// Whether the runner steps it in this frame.
    bool due_ = false;
};

} // namespace stage
