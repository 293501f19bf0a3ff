#pragma once

#include <vector>

#include "libraries/stage/graphics/DrawList.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {

/// Shows lines and rectangles of plain colour, given in its own space.
class DrawNode : public Node {
public:
    /// The width is in points.
    static DrawNode* create(float lineWidth = 1);

    explicit DrawNode(float lineWidth) : lineWidth_{lineWidth} {}

    void drawLine(Point from, Point to, Color color);
    void drawSolidRect(const Rect& rect, Color color);

protected:
    void draw(DrawList& list, const Transform& world) override;

private:
    float lineWidth_;
    std::vector<Quad> shapes_;
};

} // namespace stage
