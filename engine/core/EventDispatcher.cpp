/*
 * Queues events and hands each one to the registered listeners of its type. Pushed events wait in
 * `events_` until `dispatchEvents` walks them from the front through `enumerateEvents`, passing
 * each to `dispatchEvent` and then taking it off with `popEvent`. While `dispatching_` is set, the
 * listener list keeps its length and whatever handlers get rid of is parked in `discarded_`, so a
 * running handler outlives its own removal.
 */
#include "engine/core/EventDispatcher.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/ScopedFlag.hpp"

namespace engine::core {

void EventDispatcher::addListener(detail::StateListenerBase* listener, int priority) {
    if (!dispatching_) {
        listeners_.push_back({priority, listener});
        needsSort_ = true;
    }
}

void EventDispatcher::removeListener(const detail::StateListenerBase* listener) {
    if (const auto entry = std::ranges::find(listeners_, listener, &Registration::listener);
        entry != listeners_.end()) {
        // Nulling instead of erasing keeps the walk in `dispatchEvent` valid, and `canDispatch` is
        // false for null. The next outermost dispatch erases the entry.
        entry->listener = nullptr;
        needsSort_ = true;
    }
}

bool EventDispatcher::isRegistered(const detail::StateListenerBase* listener) const {
    return listener && std::ranges::count(listeners_, listener, &Registration::listener) > 0;
}

void EventDispatcher::discard(std::unique_ptr<detail::StateListenerBase> listener) {
    // Outside a dispatch the listener is destroyed on return, as the parameter still owns it.
    if (dispatching_) {
        discarded_.emplace_back(std::move(listener));
    }
}

void EventDispatcher::pushEvent(EventPtr event) {
    if (event) {
        events_.push_back(std::move(event));
    }
}

void EventDispatcher::pushEvents(EventList events) {
    for (EventPtr& event : events) {
        pushEvent(std::move(event));
    }
}

const EventPtr& EventDispatcher::getNextEvent() const {
    static const EventPtr none;
    return events_.empty() ? none : events_.front();
}

void EventDispatcher::dispatchEvent(const EventPtr& event) {
    // The pointer may be the queue's own, which a handler can clear.
    const detail::StateEventBase* subject = event.get();
    if (!subject) {
        return;
    }
    if (needsSort_ && !dispatching_) {
        sortListeners();
    }
    {
        const ScopedFlag dispatching{dispatching_};
        for (const Registration& entry : listeners_) {
            if (subject->canDispatch(entry.listener)) {
                subject->dispatch(entry.listener);
            }
        }
    }
    // A nested dispatch finds the flag still raised, so only the outermost one frees what handlers
    // on the stack may be using.
    if (!dispatching_) {
        discarded_.clear();
    }
}

void EventDispatcher::enumerateEvents(const Filter& accept) {
    while (!events_.empty()) {
        const std::size_t poppedBefore = poppedCount_;
        if (!accept(events_.front())) {
            return;
        }
        // If the callback cleared the queue, the count has already moved, and popping here would
        // drop an event that was never offered to `accept`.
        if (poppedCount_ == poppedBefore) {
            popEvent();
        }
    }
}

void EventDispatcher::dispatchEvents(const Filter& filter) {
    enumerateEvents([&](const EventPtr& event) {
        if (filter && !filter(event)) {
            return false;
        }
        dispatchEvent(event);
        return true;
    });
}

void EventDispatcher::clearEvents(const Filter& filter) {
    enumerateEvents([&](const EventPtr& event) { return !filter || filter(event); });
}

void EventDispatcher::sortListeners() {
    std::erase_if(listeners_, [](const Registration& entry) { return !entry.listener; });
    std::ranges::stable_sort(listeners_, std::greater{}, &Registration::priority);
    needsSort_ = false;
}

void EventDispatcher::popEvent() {
    if (dispatching_) {
        discarded_.emplace_back(std::move(events_.front()));
    }
    events_.pop_front();
    ++poppedCount_;
}

} // namespace engine::core
