/*
 * Keeps coloured quads in the node's own space; each draw moves copies of them into world space
 * and tints those, so the stored shapes stay valid when the node moves or changes colour.
 */
#include "libraries/stage/scene/DrawNode.hpp"

namespace stage {

DrawNode* DrawNode::create(float lineWidth) {
    return make<DrawNode>(lineWidth);
}

void DrawNode::drawLine(Point from, Point to, Color color) {
    const float length = (to - from).length();
    // A line without length has no direction, and dividing by it would spoil the corners, so
    // nothing is stored.
    if (length > 0) {
        const Point along = (to - from) / length;
        const Transform frame{along, {-along.y, along.x}, from};
        shapes_.push_back(Quad::of(frame, {{0, -lineWidth_ / 2}, {length, lineWidth_}}, color));
    }
}

void DrawNode::drawSolidRect(const Rect& rect, Color color) {
    shapes_.push_back(Quad::of({}, rect, color));
}

void DrawNode::draw(DrawList& list, const Transform& world) {
    const Color tint = displayedColor();
    list.use({});
    for (Quad shape : shapes_) {
        for (Point& corner : shape.corners) {
            corner = world.apply(corner);
        }
        shape.color = shape.color * tint;
        list.add(shape);
    }
}

} // namespace stage
