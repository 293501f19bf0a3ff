/*
 * Ties the attributes of a sprite to its setters; the index of a `blend` label is cast straight to
 * `Blend`.
 */
#include "libraries/stage/reader/SpriteLoader.hpp"

namespace stage {

SpriteLoader::SpriteLoader() {
    const auto blend = [](const Property& property) { return Blend(kind::labelled(property, {"normal", "additive"})); };
    handleTint();
    handle("frame", kind::spriteFrame, &Sprite::setFrame);
    handle("flippedX", kind::check, &Sprite::setFlippedX);
    handle("blend", blend, &Sprite::setBlend);
}

} // namespace stage
