#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine::core {

namespace detail {

/// A listener is known by its address, so it is never copied.
class StateListenerBase {
public:
    StateListenerBase() = default;
    StateListenerBase(const StateListenerBase&) = delete;
    StateListenerBase& operator=(const StateListenerBase&) = delete;
    virtual ~StateListenerBase() = default;

    /// The number of the event that it listens for.
    virtual int getId() const = 0;
};

} // namespace detail

/// Hears the event numbered `EventId`, whose handler takes `Args`.
template <int EventId, class... Args>
class StateListener : public detail::StateListenerBase {
public:
    static constexpr int Id = EventId;
    using CallbackType = std::function<void(Args...)>;
    /// The arguments as an event keeps them.
    using Payload = std::tuple<std::decay_t<Args>...>;

    explicit StateListener(CallbackType callback) : callback_{std::move(callback)} {}

    int getId() const override { return Id; }

    virtual void onEvent(Args... args) const { callback_(args...); }

private:
    CallbackType callback_;
};

} // namespace engine::core
