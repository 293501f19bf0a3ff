#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "libraries/stage/base/Object.hpp"
#include "libraries/stage/graphics/Input.hpp"
#include "libraries/stage/scene/Event.hpp"

namespace stage {

class Node;

/// Hears one kind of event once it is added to the `EventDispatcher`. Any handler may be left empty.
class Listener : public Object {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Whether it is added and enabled, and its node, if it has one, is not paused.
    bool isListening() const;

private:
    friend class EventDispatcher;

    Node* node_ = nullptr;
    int priority_ = 0;
    bool added_ = false;
    bool enabled_ = true;
};

/// Follows one touch at a time.
class TouchListener : public Listener {
public:
    static TouchListener* create() { return make<TouchListener>(); }

    /// Returns true to claim the touch. Only a claimed touch is followed by the other handlers.
    std::function<bool(const Touch&, Event&)> onBegan;
    std::function<void(const Touch&, Event&)> onMoved;
    std::function<void(const Touch&, Event&)> onEnded;
    /// Comes in place of `onEnded` when the touch is broken off, or ends while the listener is paused or disabled.
    std::function<void(const Touch&, Event&)> onCancelled;

    /// Whether a touch that it claims is kept from the listeners after it.
    bool swallows = false;
};

class KeyListener : public Listener {
public:
    static KeyListener* create() { return make<KeyListener>(); }

    std::function<void(Key, Event&)> onPressed;
    std::function<void(Key, Event&)> onReleased;
};

/// Hears what is typed, as UTF-8.
class TextListener : public Listener {
public:
    static TextListener* create() { return make<TextListener>(); }

    std::function<void(std::string_view, Event&)> onText;
};

/// Hears the custom events of one name.
class CustomListener : public Listener {
public:
    using Handler = std::function<void(CustomEvent&)>;

    static CustomListener* create(std::string_view name, Handler handler) {
        auto* listener = make<CustomListener>();
        listener->eventName = name;
        listener->onEvent = std::move(handler);
        return listener;
    }

    std::string eventName;
    Handler onEvent;
};

} // namespace stage
