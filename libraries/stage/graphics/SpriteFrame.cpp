/*
 * Makes frames whose rectangle is in pixels; one given in points is multiplied by the content
 * scale, so at 2 a width of 10 becomes 20.
 */
#include "libraries/stage/graphics/SpriteFrame.hpp"

namespace stage {

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? make<SpriteFrame>(texture, Rect{{}, texture->pixelSize()}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    const float scale = contentScale();
    return texture ? make<SpriteFrame>(texture, Rect{rect.origin * scale, rect.size * scale}) : nullptr;
}

} // namespace stage
