#pragma once

#include <any>
#include <string_view>
#include <utility>

#include "libraries/stage/base/Geometry.hpp"

namespace stage {

/// One delivery to the listeners, which any of them may end.
class Event {
public:
    /// No listener after this one hears the event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// An event that the program raises by name.
class CustomEvent : public Event {
public:
    CustomEvent(std::string_view name, std::any data) : name_{name}, data_{std::move(data)} {}

    std::string_view name() const { return name_; }

    /// What came with the event, when that is a `T`; else null.
    template <class T>
    const T* data() const {
        return std::any_cast<T>(&data_);
    }

private:
    std::string_view name_;
    std::any data_;
};

/// A finger, or the mouse with its button down, in world space.
struct Touch {
    Point location;
    Point previousLocation;
    Point startLocation;

    /// The way since the last event of this touch.
    Point delta() const { return location - previousLocation; }
};

} // namespace stage
