#include "engine/core/StateListenerList.hpp"

#include "engine/core/ControllerManager.hpp"

namespace engine::core {

namespace {

EventDispatcher& dispatcher() {
    return *ControllerManager::getInstance()->getEventDispatcher();
}

} // namespace

const detail::StateListenerBase& StateListenerList::addListener(std::unique_ptr<detail::StateListenerBase> listener,
                                                                int priority) {
    dispatcher().addListener(listener.get(), priority);
    return *listeners_.emplace_back(std::move(listener));
}

void StateListenerList::clear() {
    // Taken out first: a handler's captures may be all that keeps this list's owner alive.
    auto listeners = std::exchange(listeners_, {});
    for (const auto& listener : listeners) {
        dispatcher().removeListener(listener.get());
    }
    for (; !listeners.empty(); listeners.pop_back()) {
        dispatcher().discard(std::move(listeners.back()));
    }
}

} // namespace engine::core
