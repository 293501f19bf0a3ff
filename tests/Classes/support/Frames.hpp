#pragma once

#include <string>

#include <gmock/gmock.h>

#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace support {

/// `EXPECT_THAT(sprite, showsFrame("card-back-0.png"))`
MATCHER_P(showsFrame, name, "") {
    return arg->frame() && arg->frame() == stage::SpriteFrameCache::instance().find(name);
}

} // namespace support
