#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "libraries/stage/base/Ref.hpp"
#include "libraries/stage/scene/Listener.hpp"

namespace stage {

/// Takes events to listeners, in this order: those of a negative fixed priority, those of the nodes on the stage
/// from the front to the back, and those of the other fixed priorities. Lower priorities and earlier listeners go
/// first.
///
/// A handler may do anything. A listener removed during a delivery hears no more of it; one added hears the next.
class EventDispatcher {
public:
    /// Adds with the scene-graph priority of `node`. The listener is paused with the node and removed when it dies.
    void addListener(Listener* listener, Node* node);
    /// Adds with a fixed priority, until it is removed.
    void addFixedListener(Listener* listener, int priority);
    /// Makes a listener and adds it with the fixed priority 1.
    CustomListener* addCustomListener(std::string_view name, CustomListener::Handler handler);

    /// Does nothing for null or for a listener that is not added.
    void removeListener(Listener* listener);
    void removeListenersOf(Node& node);

    /// Raises a custom event; the listeners have run when this returns.
    void dispatch(std::string_view name, std::any data = {});

    void dispatch(const TouchInput& input);
    void dispatch(const KeyInput& input);
    void dispatch(const TextInput& input);

    /// Breaks off the touch that is down, if any.
    void cancelTouch();

private:
    friend class Director;

    using Listeners = std::vector<Ref<Listener>>;

    /// Everyone, in the order of delivery; no one during a fade.
    Listeners inOrder() const;
    static void collect(Node& node, Listeners& backToFront);

    /// Offers `event` to each of `listeners` that is a `Kind` and still added, until one stops it.
    template <class Kind, class Offer>
    static void deliver(const Listeners& listeners, Event& event, Offer offer);
    /// Delivers to everyone who is listening.
    template <class Kind, class Offer>
    void broadcast(Event& event, Offer offer);

    void beginTouch(Point location);
    void moveTouch();
    void endTouch(bool cancelled);
    void clear();

    Listeners fixed_;
    Touch touch_;
    Listeners claimants_;
};

} // namespace stage
