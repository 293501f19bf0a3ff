#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "libraries/stage/reader/Property.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {

/// Makes the nodes of one class of the scene files and hands them their properties. This one makes plain nodes.
///
/// A subclass declares its own properties in its constructor, each with its kind and its handler, and leaves the others
/// to its base:
///
///     handle("touchEnabled", kind::check, &Widget::setTouchEnabled);
class NodeLoader : public Object {
public:
    /// The class on which the handlers work: what `createNode` makes must be one.
    using Product = Node;

    static NodeLoader* create() { return make<NodeLoader>(); }
    NodeLoader();

    /// Null when the node cannot be made.
    virtual Node* createNode(Node* parent, SceneReader& reader);

    /// False when the loader does not know the property's name.
    bool apply(const Property& property);

    /// Told when a reading with this loader ends, also when it fails: what the loader keeps for the nodes of one file
    /// may have to go before the next file.
    virtual void onReadingEnded() {}

protected:
    using Handler = std::function<void(const Property&)>;

    /// `name` is a literal. A later handler replaces an earlier one of the same name.
    void handle(std::string_view name, Handler handler);

    /// Calls `apply` with the node as a `T` and the value that `kind` parses.
    template <class T, class Kind, class Apply>
    void handleAs(std::string_view name, Kind kind, Apply apply) {
        handle(name,
               [=](const Property& property) { std::invoke(apply, static_cast<T&>(property.node), kind(property)); });
    }

    template <class Kind, class T, class Argument>
    void handle(std::string_view name, Kind kind, void (T::*setter)(Argument)) {
        handleAs<T>(name, kind, setter);
    }

    /// Keeps the value in a field of the loader, for a later property to use.
    template <class Kind, class Field>
    void store(std::string_view name, Kind kind, Field& field) {
        handle(name, [kind, &field](const Property& property) { field = kind(property); });
    }

    /// Declares "color" and "opacity".
    void handleTint();

private:
    std::map<std::string_view, Handler> handlers_;
};

} // namespace stage
