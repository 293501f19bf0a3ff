/*
 * Holds the table of property handlers that every loader builds on, and fills it with the
 * properties common to all nodes. For each property, apply looks up the name and runs the handler,
 * which parses the value and sets it on the node. An unknown name changes nothing and is left to
 * the caller.
 */
#include "libraries/stage/reader/NodeLoader.hpp"

namespace stage {

NodeLoader::NodeLoader() {
    handle("name", kind::text, &Node::setName);
    handle("tag", kind::integer, &Node::setTag);
    handle("position", kind::position, &Node::setPosition);
    handle("size", kind::size, &Node::setContentSize);
    handle("anchor", kind::point, &Node::setAnchor);
    // The parser gives one Point but the setter takes two numbers, so a lambda splits it.
    handleAs<Node>("scale", kind::scale, [](Node& node, Point scale) { node.setScale(scale.x, scale.y); });
    handle("rotation", kind::number, &Node::setRotation);
    handle("visible", kind::check, &Node::setVisible);
    handle("zOrder", kind::integer, &Node::setZOrder);
    // The root is asked for the handler whatever the node is, but a plain node has nothing to bind it to.
    handle("block", [](const Property& property) {
        if (kind::block(property)) {
            property.remark("this class cannot be pressed");
        }
    });
}

Node* NodeLoader::createNode(Node*, SceneReader&) {
    return Node::create();
}

bool NodeLoader::apply(const Property& property) {
    const auto found = handlers_.find(property.attribute.name);
    if (found == handlers_.end()) {
        return false;
    }
    found->second(property);
    return true;
}

void NodeLoader::handle(std::string_view name, Handler handler) {
    // The key is a view and its text is not copied, so it must live as long as the loader.
    handlers_.insert_or_assign(name, std::move(handler));
}

// Not part of the constructor, so a loader that does not call this leaves both names unknown.
void NodeLoader::handleTint() {
    handle("color", kind::color, &Node::setColor);
    handle("opacity", kind::byte, &Node::setOpacity);
}

} // namespace stage
