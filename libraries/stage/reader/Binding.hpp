#pragma once

#include <string_view>

#include "libraries/stage/widgets/ControlEvent.hpp"

// The interfaces through which a class takes part in the reading of a scene file. A node has those that it needs as
// further bases, and overrides only what it uses.

namespace stage {

class Node;
class Object;
class Value;

class NodeLoadedListener {
public:
    virtual ~NodeLoadedListener() = default;

    /// Runs once the whole file is built and bound; children come before their parent.
    virtual void onNodeLoaded() {}
};

class MemberAssigner {
public:
    virtual ~MemberAssigner() = default;

    /// Offers the `node` marked `member="name"` to `target`, the root of that file. True takes it.
    virtual bool assignMember(Object* /*target*/, std::string_view /*name*/, Node* /*node*/) { return false; }

    /// Offers a custom property of `target` to that node and then, unless it answers true, to the root of the file.
    virtual bool assignCustomProperty(Object* /*target*/, std::string_view /*name*/, const Value& /*value*/) {
        return false;
    }
};

/// Member functions of the root of a file; one of a derived class is converted with `static_cast`.
using MenuHandler = void (Object::*)(Object* sender);
using ControlHandler = void (Object::*)(Object* sender, ControlEvent event);

class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;

    /// The handler of `target`, the root of the file, for `block="name"`; null when it has none.
    virtual MenuHandler resolveMenuSelector(Object* /*target*/, std::string_view /*name*/) { return nullptr; }

    /// The same for a control's `controlBlock="name"`.
    virtual ControlHandler resolveControlSelector(Object* /*target*/, std::string_view /*name*/) { return nullptr; }
};

} // namespace stage
