#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "libraries/stage/base/Ref.hpp"

namespace jw {

/// Reuses counted objects instead of making new ones. It grows by one whenever none is free, and never shrinks.
///
/// An object comes back when it is recycled, or when `pop` finds that it has fallen idle.
template <class T>
class Pool {
public:
    using Creator = std::function<T*()>;
    /// Hears of each object that comes back. May be empty.
    using Recycler = std::function<void(T*)>;
    using IdleTest = std::function<bool(const T*)>;

    explicit Pool(Creator creator, Recycler recycler = {}, IdleTest isIdle = isHeldOnlyByPool)
        : creator_{std::move(creator)}, recycler_{std::move(recycler)}, isIdle_{std::move(isIdle)} {}

    /// Hands out the object that has been free the longest, else a new one. Null when the creator fails.
    T* pop() {
        check_for_unused_instances();
        stage::Ref<T> object;
        if (free_.empty()) {
            object = creator_();
        } else {
            object = std::move(free_.front());
            free_.pop_front();
        }
        if (object) {
            inUse_.push_back(object);
        }
        return object;
    }

    /// Takes an object back. Giving it back twice does no harm.
    void recycle(T* object) {
        if (std::find(free_.begin(), free_.end(), object) != free_.end()) {
            return;
        }
        if (recycler_) {
            recycler_(object);
        }
        free_.push_back(object);
        std::erase(inUse_, object);
    }

    /// Takes back the objects that were dropped without being recycled.
    void check_for_unused_instances() {
        for (std::size_t i = 0; i < inUse_.size();) {
            if (isIdle_(inUse_[i])) {
                recycle(inUse_[i]);
            } else {
                ++i;
            }
        }
    }

    /// The objects that it has, free or handed out.
    std::size_t size() const { return free_.size() + inUse_.size(); }

private:
    static bool isHeldOnlyByPool(const T* object) { return object->referenceCount() == 1; }

    std::deque<stage::Ref<T>> free_;
    std::vector<stage::Ref<T>> inUse_;
    Creator creator_;
    Recycler recycler_;
    IdleTest isIdle_;
};

} // namespace jw
