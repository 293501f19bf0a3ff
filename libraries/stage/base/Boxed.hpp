#pragma once

#include <map>
#include <string>
#include <vector>

#include "libraries/stage/base/Ref.hpp"

namespace stage {

/// A plain value as a counted object, for the places that take an `Object`.
template <class T>
class Boxed : public Object {
public:
    static Boxed* create(T value = {}) { return make<Boxed>(std::move(value)); }

    explicit Boxed(T value) : value_{std::move(value)} {}

    T& value() { return value_; }
    const T& value() const { return value_; }

private:
    T value_;
};

using BoxedArray = Boxed<std::vector<Ref<Object>>>;
using BoxedDictionary = Boxed<std::map<std::string, Ref<Object>>>;

/// What `object` holds, when it is a boxed `T`; else null.
template <class T>
const T* unbox(const Object* object) {
    const auto* boxed = dynamic_cast<const Boxed<T>*>(object);
    return boxed ? &boxed->value() : nullptr;
}

} // namespace stage
