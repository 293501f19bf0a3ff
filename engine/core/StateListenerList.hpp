#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/StateListener.hpp"

namespace engine::core {

/// Owns the listeners of one component, and keeps them registered with the manager's dispatcher until it is cleared or
/// destroyed. Both may happen inside a handler.
class StateListenerList {
public:
    StateListenerList() = default;
    StateListenerList(const StateListenerList&) = delete;
    StateListenerList& operator=(const StateListenerList&) = delete;
    ~StateListenerList() { clear(); }

    template <class Listener>
    const detail::StateListenerBase& addListener(typename Listener::CallbackType callback, int priority = 0) {
        return addListener(std::make_unique<Listener>(std::move(callback)), priority);
    }

    const detail::StateListenerBase& addListener(std::unique_ptr<detail::StateListenerBase> listener, int priority);

    void clear();

private:
    std::vector<std::unique_ptr<detail::StateListenerBase>> listeners_;
};

} // namespace engine::core
