#pragma once

#include <array>
#include <source_location>
#include <string_view>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace vesko {

/// Carries the node marked `member="name"` in a scene file to the field of that name.
class MemberBinder {
public:
    using Where = std::source_location;

    MemberBinder(std::string_view name, stage::Node* node) : name_{name}, node_{node} {}

    /// `field` is a pointer or a `Ref`. A node of another class leaves it null, with an assertion line at the caller.
    template <class Field>
    MemberBinder& bind(std::string_view name, Field& field, Where where = Where::current()) {
        if (name == name_) {
            field = dynamic_cast<decltype(&*field)>(node_);
            stage::check(field != nullptr, where);
            taken_ = true;
        }
        return *this;
    }

    /// Binds each field under `pattern` with its index in place of the "{}": "level{}Label".
    template <class Field, std::size_t Count>
    MemberBinder& bindEach(std::string_view pattern, std::array<Field, Count>& fields, Where where = Where::current()) {
        for (std::size_t index = 0; index < Count && !taken_; ++index) {
            bind(fmt::format(fmt::runtime(pattern), index), fields[index], where);
        }
        return *this;
    }

    bool taken() const { return taken_; }

private:
    std::string_view name_;
    stage::Node* node_;
    bool taken_ = false;
};

} // namespace vesko
