/*
 * Shows a picture by turning a frame into quads. Each way of choosing a picture, by file, texture
 * or name, is resolved to a sprite frame and ends in `setFrame`, which also sets the content size.
 * Drawing then stretches the frame over whatever that size is by then.
 */
#include "libraries/stage/scene/Sprite.hpp"

#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/graphics/TextureCache.hpp"

namespace stage {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::createWithFile(std::string_view file) {
    return createWithTexture(TextureCache::instance().load(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithFrame(SpriteFrame::create(texture));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    return createShowing<Sprite>(frame);
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    return createWithFrame(SpriteFrameCache::instance().frame(name));
}

Sprite::Sprite() {
    setAnchor(Middle);
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->size() : Size{});
}

void Sprite::setTexture(Texture* texture) {
    setFrame(SpriteFrame::create(texture));
}

bool Sprite::setFrameName(std::string_view name) {
    SpriteFrame* named = SpriteFrameCache::instance().frame(name);
    if (named) {
        setFrame(named);
    }
    return named != nullptr;
}

bool Sprite::setFile(std::string_view file) {
    Texture* loaded = TextureCache::instance().load(file);
    if (loaded) {
        setTexture(loaded);
    }
    return loaded != nullptr;
}

void Sprite::draw(DrawList& list, const Transform& world) {
    // A frame is guaranteed from here on, which `addQuads` relies on.
    if (!frame_ || displayedColor().alpha == 0) {
        return;
    }
    list.use({frame_->texture(), programState_, blend_});
    // Flipping maps x to width minus x: at width 100, 30 becomes 70. Only this draw gets the
    // changed transform, so children are not mirrored.
    addQuads(list, flippedX_ ? world * Transform::of({contentSize().width, 0}, 0, {-1, 1}) : world);
}

void Sprite::addQuads(DrawList& list, const Transform& world) const {
    list.add(Quad::of(world, contentRect(), displayedColor(), frame_->pixels()));
}

} // namespace stage
