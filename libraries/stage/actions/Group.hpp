#pragma once

#include <vector>

#include "libraries/stage/actions/Action.hpp"
#include "libraries/stage/base/Ref.hpp"

namespace stage {

/// An action that passes its time on to others. Stopping it stops them, also from within one of them.
class Group : public Action {
public:
    using Members = std::vector<Ref<Action>>;

    void start(Node& target) override;
    void stop() override;
    double step(double seconds) final;

    /// Only an easing calls this. What has been done is not undone, so the progress never goes back.
    void update(float progress) final;

    /// The least of the members that are under way.
    float idleTime() const override;

protected:
    const Members& members() const { return members_; }
    /// Null members are left out, with the assertion line. Not while the group runs.
    virtual void setMembers(Members members);
    Members cloneMembers() const;

    /// Steps the members and calls `stop` at the end. Returns the time left over.
    virtual double advance(double seconds) = 0;

private:
    Members members_;
    double passed_ = 0;
};

/// Runs its members one after another.
class Sequence : public Group {
public:
    explicit Sequence(Members members = {}) { Sequence::setMembers(std::move(members)); }

    Action* clone() const override;
    void start(Node& target) override;

protected:
    void setMembers(Members members) override;
    double advance(double seconds) override;

private:
    std::size_t current_ = 0;
};

/// Runs its members side by side.
class Spawn : public Group {
public:
    explicit Spawn(Members members = {}) { Spawn::setMembers(std::move(members)); }

    Action* clone() const override;
    void start(Node& target) override;

protected:
    void setMembers(Members members) override;
    double advance(double seconds) override;
};

} // namespace stage
