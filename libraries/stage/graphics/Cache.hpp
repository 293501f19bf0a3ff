#pragma once

#include <map>
#include <string>
#include <string_view>

#include "libraries/stage/base/Ref.hpp"

namespace stage {

/// Objects kept by name.
template <class T>
class Cache {
public:
    /// Null when there is none.
    T* find(std::string_view name) const {
        const auto found = objects_.find(name);
        return found == objects_.end() ? nullptr : found->second.get();
    }

    /// Replaces whatever had the name, and hands `object` back.
    T* add(std::string_view name, T* object) { return objects_[std::string{name}] = object; }

    void clear() { objects_.clear(); }

private:
    std::map<std::string, Ref<T>, std::less<>> objects_;
};

} // namespace stage
