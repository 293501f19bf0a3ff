#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/StateListener.hpp"

namespace engine::core {

namespace detail {

class StateEventBase {
public:
    virtual ~StateEventBase() = default;

    /// Hands the event to a listener that `canDispatch` has accepted.
    virtual void dispatch(StateListenerBase* listener) const = 0;
    /// Whether the listener is of this event's listener type.
    virtual bool canDispatch(StateListenerBase* listener) const = 0;
    virtual int getId() const = 0;
};

} // namespace detail

using EventPtr = std::unique_ptr<detail::StateEventBase>;
using EventList = std::vector<EventPtr>;

/// An event for listeners of type `L`. It holds copies of its arguments, so it stays true to the moment when it was
/// made, however long it is queued.
template <class L>
class StateEvent final : public detail::StateEventBase {
public:
    using Listener = L;
    static constexpr int Id = L::Id;

    template <class... Args>
    explicit StateEvent(const Args&... args) : payload_(args...) {}

    void dispatch(detail::StateListenerBase* listener) const override {
        std::apply([listener](const auto&... args) { static_cast<L*>(listener)->onEvent(args...); }, payload_);
    }

    bool canDispatch(detail::StateListenerBase* listener) const override {
        return dynamic_cast<L*>(listener) != nullptr;
    }

    int getId() const override { return Id; }

private:
    typename L::Payload payload_;
};

} // namespace engine::core
