/*
 * Creates a layer with colour, opacity and size set, and draws it as a single quad over its
 * content.
 */
#include "libraries/stage/scene/ColorLayer.hpp"

#include "libraries/stage/graphics/DrawList.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace stage {

ColorLayer* ColorLayer::create(Color color) {
    return create(color, Director::instance().windowSize());
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(color.alpha);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(DrawList& list, const Transform& world) {
    // The displayed alpha decides, and at zero nothing is added to the list.
    if (const Color color = displayedColor(); color.alpha > 0) {
        list.use({});
        list.add(Quad::of(world, contentRect(), color));
    }
}

} // namespace stage
