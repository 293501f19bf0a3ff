#pragma once

#include "libraries/stage/base/Ref.hpp"
#include "libraries/stage/graphics/Texture.hpp"

namespace stage {

/// A rectangle of a texture.
class SpriteFrame : public Object {
public:
    /// The whole texture. Null for a null texture, as is the next.
    static SpriteFrame* create(Texture* texture);
    /// `rect` is in points from the texture's top left.
    static SpriteFrame* create(Texture* texture, const Rect& rect);

    SpriteFrame(Texture* texture, const Rect& pixels) : texture_{texture}, pixels_{pixels} {}

    Texture* texture() const { return texture_; }
    /// In pixels from the texture's top left.
    const Rect& pixels() const { return pixels_; }
    /// In points.
    Size size() const { return pixels_.size / contentScale(); }

private:
    Ref<Texture> texture_;
    Rect pixels_;
};

} // namespace stage
