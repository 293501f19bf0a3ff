#pragma once

#include <cstddef>
#include <functional>

#include "libraries/stage/actions/Group.hpp"
#include "libraries/stage/base/Geometry.hpp"

namespace jw {
namespace detail {

/// A group of two actions that grows one action at a time, by nesting to the left: (((a, b), c), d).
/// It must be complete before it runs.
template <class Self, class Group>
class Builder : public Group {
public:
    static Self* create() { return stage::make<Self>(); }

    Builder();

    Self* delay(float seconds);

protected:
    Self* append(stage::Action* action);
    Self* append(const std::function<void()>& function);

private:
    std::size_t actionCount_ = 0;
};

} // namespace detail

/// `Sequence::create()->then(slideIn)->delay(1)->then([this] { hide(); })`
class Sequence : public detail::Builder<Sequence, stage::Sequence> {
public:
    Sequence* then(stage::Action* action) { return append(action); }
    Sequence* then(const std::function<void()>& function) { return append(function); }
};

/// `Spawn::create()->with(slideIn)->with(fadeIn)`
class Spawn : public detail::Builder<Spawn, stage::Spawn> {
public:
    Spawn* with(stage::Action* action) { return append(action); }
    Spawn* with(const std::function<void()>& function) { return append(function); }
};

/// Shifts a node's normalised position. It adds up with whatever else moves the node meanwhile.
class RelativeMoveBy : public stage::Action {
public:
    static RelativeMoveBy* create(float duration, stage::Point delta);
    bool initWithDuration(float duration, stage::Point delta);

    RelativeMoveBy* clone() const override;
    RelativeMoveBy* reverse() const override;
    void start(stage::Node& target) final;
    void update(float progress) override;

protected:
    /// Measures the move from where the node stands as it begins.
    virtual void startWithTarget(stage::Node& target);

    stage::Point delta_;
    stage::Point startPosition_;
    stage::Point previousPosition_;
};

/// Moves a node to a normalised position.
class RelativeMoveTo : public RelativeMoveBy {
public:
    static RelativeMoveTo* create(float duration, stage::Point end);
    bool initWithDuration(float duration, stage::Point end);

    RelativeMoveTo* clone() const override;
    /// There is none: writes the assertion line and returns null.
    RelativeMoveTo* reverse() const override;

private:
    void startWithTarget(stage::Node& target) override;

    stage::Point endPosition_;
};

} // namespace jw
