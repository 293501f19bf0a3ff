/*
 * Builds the list of listeners anew for each broadcast and offers the event down it until one
 * stops it. The list holds references, so a handler may add or remove listeners during the walk: a
 * removed one stays alive but is passed over, because its `added_` is cleared. Only the beginning
 * of a touch is offered to everyone; the listeners that claim it are kept in `claimants_`, and
 * they alone hear of its moves and its end.
 */
#include "libraries/stage/scene/EventDispatcher.hpp"

#include <algorithm>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace stage {
namespace {

/// Calls a copy, so that a handler may replace itself.
template <class Handler, class... Arguments>
auto callIfSet(Handler handler, Arguments&&... arguments) {
    // An empty handler gives the default result, which for `onBegan` is false: a listener without
    // one claims no touch.
    return handler ? handler(arguments...) : typename Handler::result_type();
}

} // namespace

bool Listener::isListening() const {
    return added_ && enabled_ && !(node_ && node_->isPaused());
}

void EventDispatcher::addListener(Listener* listener, Node* node) {
    if (check(listener && !listener->added_ && node)) {
        listener->added_ = true;
        listener->node_ = node;
        node->listeners_.emplace_back(listener);
    }
}

void EventDispatcher::addFixedListener(Listener* listener, int priority) {
    if (check(listener && !listener->added_)) {
        listener->added_ = true;
        listener->priority_ = priority;
        // The upper bound places a newcomer behind its equals: 1 added to -1, 1, 2 goes between 1
        // and 2. The list thus stays sorted, as the binary search in `inOrder` requires.
        fixed_.emplace(std::ranges::upper_bound(fixed_, priority, {}, &Listener::priority_), listener);
    }
}

CustomListener* EventDispatcher::addCustomListener(std::string_view name, CustomListener::Handler handler) {
    auto* listener = CustomListener::create(name, std::move(handler));
    addFixedListener(listener, 1);
    return listener;
}

void EventDispatcher::removeListener(Listener* listener) {
    // `held` keeps the listener alive while the lists drop what may be the last references to it.
    // Clearing `added_` first makes a second removal do nothing and hides the listener from a
    // delivery in progress.
    if (const Ref<Listener> held = listener; held && std::exchange(listener->added_, false)) {
        Node* node = std::exchange(listener->node_, nullptr);
        std::erase(node ? node->listeners_ : fixed_, listener);
        std::erase(claimants_, listener);
    }
}

void EventDispatcher::removeListenersOf(Node& node) {
    // Each removal shortens the list, so its end is looked up afresh instead of iterating.
    while (!node.listeners_.empty()) {
        removeListener(node.listeners_.back());
    }
}

void EventDispatcher::clear() {
    // The claimants are dropped without hearing `onCancelled`. Listeners of nodes are not touched
    // here; they go with their nodes.
    claimants_.clear();
    while (!fixed_.empty()) {
        removeListener(fixed_.back());
    }
}

void EventDispatcher::collect(Node& node, Listeners& backToFront) {
    // Each node's own listeners go in backwards because `inOrder` reverses the whole: a node with
    // A and B, drawn before its child with C, gives B, A, C here and C, A, B in the end.
    node.inDrawingOrder(
        [&](Node& child) { collect(child, backToFront); },
        [&] { backToFront.insert(backToFront.end(), node.listeners_.rbegin(), node.listeners_.rend()); });
}

EventDispatcher::Listeners EventDispatcher::inOrder() const {
    Director& director = Director::instance();
    if (director.isFading()) {
        return {};
    }
    Listeners ofNodes;
    for (Node* root : {static_cast<Node*>(director.runningScene()), director.overlay()}) {
        if (root) {
            collect(*root, ofNodes);
        }
    }
    Listeners all = fixed_;
    // The lower bound of 0 puts the nodes' listeners behind all negative priorities and before 0:
    // with -1, 0 and 1 fixed, they follow -1.
    all.insert(std::ranges::lower_bound(all, 0, {}, &Listener::priority_), ofNodes.rbegin(), ofNodes.rend());
    return all;
}

template <class Kind, class Offer>
void EventDispatcher::deliver(const Listeners& listeners, Event& event, Offer offer) {
    for (Listener* listener : listeners) {
        // `added_` and the stop are checked again for each listener, since the handler before it
        // may have changed either.
        if (auto* ofKind = dynamic_cast<Kind*>(listener); ofKind && listener->added_ && !event.isStopped()) {
            // The handler may let go of its own node, which must not die while the handler runs.
            const Ref<Node> held = listener->node_;
            offer(*ofKind);
        }
    }
}

template <class Kind, class Offer>
void EventDispatcher::broadcast(Event& event, Offer offer) {
    deliver<Kind>(inOrder(), event, [&](Kind& listener) {
        // Asked at the moment of delivery, so a handler that pauses a node silences its listeners
        // for this same event.
        if (listener.isListening()) {
            offer(listener);
        }
    });
}

void EventDispatcher::dispatch(std::string_view name, std::any data) {
    CustomEvent event{name, std::move(data)};
    broadcast<CustomListener>(event, [&](CustomListener& listener) {
        if (listener.eventName == name) {
            callIfSet(listener.onEvent, event);
        }
    });
}

void EventDispatcher::dispatch(const KeyInput& input) {
    Event event;
    broadcast<KeyListener>(event, [&](KeyListener& listener) {
        callIfSet(input.pressed ? listener.onPressed : listener.onReleased, input.key, event);
    });
}

void EventDispatcher::dispatch(const TextInput& input) {
    Event event;
    broadcast<TextListener>(event, [&](TextListener& listener) { callIfSet(listener.onText, input.text, event); });
}

void EventDispatcher::dispatch(const TouchInput& input) {
    if (input.phase == TouchPhase::Began) {
        beginTouch(input.location);
        return;
    }
    touch_.previousLocation = std::exchange(touch_.location, input.location);
    if (input.phase == TouchPhase::Moved) {
        moveTouch();
    } else {
        endTouch(input.phase == TouchPhase::Cancelled);
    }
}

void EventDispatcher::cancelTouch() {
    endTouch(true);
}

void EventDispatcher::beginTouch(Point location) {
    // Must come before `touch_` is overwritten: the old claimants are told of the cancellation
    // with the old touch.
    cancelTouch();
    touch_ = {location, location, location};
    Event event;
    broadcast<TouchListener>(event, [&](TouchListener& listener) {
        if (callIfSet(listener.onBegan, touch_, event)) {
            // The handler may have removed its own listener, which must not come back as a
            // claimant. Its claim can still swallow the touch.
            if (listener.added_) {
                claimants_.emplace_back(&listener);
            }
            if (listener.swallows) {
                event.stopPropagation();
            }
        }
    });
}

void EventDispatcher::moveTouch() {
    Event event;
    // Walks a copy, since `removeListener` erases from `claimants_` in the middle of a delivery.
    deliver<TouchListener>(Listeners{claimants_}, event, [&](TouchListener& listener) {
        if (listener.isListening()) {
            callIfSet(listener.onMoved, touch_, event);
        }
    });
}

void EventDispatcher::endTouch(bool cancelled) {
    // Each claimant learns that the touch is over, if only as a cancellation: otherwise a button would stay pressed.
    Event unstoppable;
    // The claimants are taken out before any handler runs, so a handler that calls `cancelTouch`
    // finds none left and nobody hears the end twice.
    deliver<TouchListener>(std::exchange(claimants_, {}), unstoppable, [&](TouchListener& listener) {
        Event event;
        callIfSet(cancelled || !listener.isListening() ? listener.onCancelled : listener.onEnded, touch_, event);
        // Stopping the event turns the end into a cancellation for the rest: when the first of
        // three claimants stops it in `onEnded`, the other two get `onCancelled`.
        cancelled |= event.isStopped();
    });
}

} // namespace stage
