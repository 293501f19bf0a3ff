#pragma once

#include <memory>
#include <utility>

namespace stage {

/// The base of everything that is shared by counting: nodes, actions, listeners, textures.
///
/// There is one ownership rule: a parent holds its children, and anything else that keeps an object holds a `Ref`.
/// A plain pointer borrows. Counting is not synchronised, so objects stay on the main thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The number of `Ref`s to this object, the autorelease pool's among them.
    unsigned referenceCount() const { return references_; }

protected:
    /// The second step of `make`, in which virtual calls work and the object may be referred to.
    /// Returning false discards the object.
    virtual bool init() { return true; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;
    friend class AutoreleasePool;

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0) {
            destroy();
        }
    }
    void destroy() const;

    mutable unsigned references_ = 0;
    /// Expires when the object goes. Made by the first `WeakRef`.
    mutable std::shared_ptr<void> lifeline_;
};

/// Holds new objects until the end of the frame, by when a parent or a `Ref` has taken those that are wanted.
class AutoreleasePool {
public:
    /// Keeps `object` alive until the next `drain`.
    static void add(Object* object);

    /// Lets go of everything in the pool, also of what is added meanwhile.
    static void drain();

private:
    template <class T, class... Arguments>
    friend T* make(Arguments&&... arguments);

    static bool adopt(Object* fresh);
};

/// Constructs and initialises a `T`, which the autorelease pool then holds. Null when `init` fails.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    auto* object = new T(std::forward<Arguments>(arguments)...);
    return AutoreleasePool::adopt(object) ? object : nullptr;
}

} // namespace stage
