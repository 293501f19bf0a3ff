#pragma once

#include <string>
#include <string_view>

#include "libraries/stage/base/Object.hpp"

namespace stage {

class Node;

/// A piece of behaviour, or a mere mark, that a node carries and that others find on it by name.
class Component : public Object {
public:
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    /// The node that carries the component, or null.
    Node* owner() const { return owner_; }

protected:
    virtual void onAdd() {}
    /// Also called while the owner is being destroyed, when it is no more than a plain `Node`.
    virtual void onRemove() {}

private:
    friend class Node;

    std::string name_;
    Node* owner_ = nullptr;
};

} // namespace stage
