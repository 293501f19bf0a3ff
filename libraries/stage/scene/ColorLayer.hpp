#pragma once

#include "libraries/stage/scene/Node.hpp"

namespace stage {

/// A rectangle filled with the node's colour and opacity.
class ColorLayer : public Node {
public:
    /// As large as the window. The colour's alpha becomes the node's opacity.
    static ColorLayer* create(Color color = Color::Clear);
    static ColorLayer* create(Color color, Size size);

protected:
    void draw(DrawList& list, const Transform& world) override;
};

} // namespace stage
