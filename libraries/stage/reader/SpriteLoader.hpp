/*
 * Declares the loader that makes a `Sprite` without a picture, which the "frame" attribute can
 * supply afterwards.
 */
#pragma once

#include "libraries/stage/reader/NodeLoader.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace stage {

class SpriteLoader : public NodeLoader {
public:
    using Product = Sprite;

    static SpriteLoader* create() { return make<SpriteLoader>(); }
    SpriteLoader();

    Node* createNode(Node*, SceneReader&) override { return Sprite::create(); }
};

} // namespace stage
