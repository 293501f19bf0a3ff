// Where a node lies in its parent and in the world.

#include "libraries/stage/scene/Node.hpp"

namespace stage {

void Node::setPosition(Point position) {
    // Placing a node outright ends its tie to the parent's size. The shared step `place` leaves
    // that tie alone, so `onParentResized` can use it too.
    normalizedPosition_.reset();
    place(position);
}

void Node::place(Point position) {
    position_ = position;
    nodeToParent_.reset();
}

Point Node::normalizedPosition() const {
    if (normalizedPosition_) {
        return *normalizedPosition_;
    }
    // Without a fraction of its own, it is worked out: x 50 in a parent 200 wide gives 0.25. No
    // parent or an empty one gives zero, which avoids dividing by zero.
    const Size whole = parent_ ? parent_->contentSize_ : Size{};
    return whole.empty() ? Point{} : Point{position_.x / whole.width, position_.y / whole.height};
}

void Node::setNormalizedPosition(Point fraction) {
    normalizedPosition_ = fraction;
    Node::onParentResized();
}

void Node::onParentResized() {
    if (normalizedPosition_ && parent_) {
        place(parent_->contentSize_.at(*normalizedPosition_));
    }
}

void Node::setAnchor(Point fraction) {
    anchor_ = fraction;
    nodeToParent_.reset();
}

void Node::setContentSize(Size size) {
    if (size == contentSize_) {
        return;
    }
    contentSize_ = size;
    nodeToParent_.reset();
    // Children of both kinds may be placed by fractions of this size, so all are told.
    inDrawingOrder([](Node& child) { child.onParentResized(); }, [] {});
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    nodeToParent_.reset();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    nodeToParent_.reset();
}

const Transform& Node::nodeToParent() const {
    if (!nodeToParent_) {
        nodeToParent_ = Transform::of(position_, rotation_, scale_);
        // Moves the origin so that the anchor, not the corner, lands on the position. With size
        // 100 by 50, anchor 0.5, 0.5, scale 2 and no turn, the origin is the position less 100,
        // 50.
        nodeToParent_->origin -= nodeToParent_->applyToOffset(contentSize_.at(anchor_));
    }
    return *nodeToParent_;
}

Transform Node::nodeToWorld() const {
    return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

} // namespace stage
