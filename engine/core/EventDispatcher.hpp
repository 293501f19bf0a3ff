#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/StateEvent.hpp"

namespace engine::core {

/// The queue between the rules and the table: the controller pushes events, and the table releases them to their
/// listeners at its own pace. Main thread only.
///
/// A handler may push and clear events, dispatch one of its own, and remove or destroy any listener, itself included.
class EventDispatcher {
public:
    /// An empty filter accepts everything.
    using Filter = std::function<bool(const EventPtr&)>;

    /// Higher priorities hear an event first, equal ones in the order of their adding. Does not own the listener, and
    /// ignores one that is added by a handler.
    void addListener(detail::StateListenerBase* listener, int priority);
    /// The listener hears nothing more, not even the rest of a dispatch that is under way.
    void removeListener(const detail::StateListenerBase* listener);
    bool isRegistered(const detail::StateListenerBase* listener) const;
    /// Destroys a removed listener as soon as its handler cannot be running.
    void discard(std::unique_ptr<detail::StateListenerBase> listener);

    /// Null events are dropped.
    void pushEvent(EventPtr event);
    void pushEvents(EventList events);

    /// The front of the queue, which stays there; null when the queue is empty.
    const EventPtr& getNextEvent() const;
    std::size_t getEventCount() const { return events_.size(); }

    /// Hands an event, queued or not, to the listeners of its type.
    void dispatchEvent(const EventPtr& event);

    // Each of these takes events from the front, those pushed meanwhile included, up to the first that is refused.
    void enumerateEvents(const Filter& accept);
    void dispatchEvents(const Filter& filter = {});
    void clearEvents(const Filter& filter = {});

private:
    struct Registration {
        int priority;
        /// Null once removed. The entry itself stays until no dispatch is walking the list.
        detail::StateListenerBase* listener;
    };

    void sortListeners();
    void popEvent();

    bool dispatching_ = false;
    bool needsSort_ = false;
    std::vector<Registration> listeners_;
    std::deque<EventPtr> events_;
    /// How many events have left the queue, by which a walk sees that a callback has taken its event away.
    std::size_t poppedCount_ = 0;
    /// The events and listeners that handlers got rid of, kept until the dispatch is over.
    std::vector<std::shared_ptr<const void>> discarded_;
};

} // namespace engine::core
