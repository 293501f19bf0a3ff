/*
 * Draws the stencil as a mask and then the node's own tree clipped to it, both under the same
 * world transform.
 */
#include "libraries/stage/scene/ClippingNode.hpp"

#include "libraries/stage/graphics/DrawList.hpp"

namespace stage {

ClippingNode* ClippingNode::create(Node* stencil) {
    return make<ClippingNode>(stencil);
}

void ClippingNode::drawTree(DrawList& list, const Transform& world) {
    if (!stencil_) {
        return;
    }
    list.beginMask();
    stencil_->visit(list, world);
    list.beginClip();
    Node::drawTree(list, world);
    list.endClip();
}

} // namespace stage
