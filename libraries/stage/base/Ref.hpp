#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "libraries/stage/base/Object.hpp"

namespace stage {

/// Keeps an object alive. Converts to and from a plain pointer, since the count is in the object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_{object} {
        if (object_) {
            counted()->retain();
        }
    }
    Ref(const Ref& other) : Ref{other.object_} {}
    Ref(Ref&& other) noexcept : object_{std::exchange(other.object_, nullptr)} {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref{other.get()} {}

    ~Ref() {
        if (object_) {
            counted()->release();
        }
    }

    /// The old object goes only after the new one is in place, so its destructor sees this `Ref` whole.
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    const Object* counted() const { return object_; }

    T* object_ = nullptr;
};

/// Points to an object without keeping it: for a callback that may come after the object has gone.
/// It may be carried through another thread, but is read only on the main one.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_{object} {
        if (const Object* counted = object) {
            if (!counted->lifeline_) {
                counted->lifeline_ = std::make_shared<char>();
            }
            lifeline_ = counted->lifeline_;
        }
    }

    /// The object, or null once it has gone.
    Ref<T> lock() const { return lifeline_.expired() ? nullptr : object_; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifeline_;
};

} // namespace stage
