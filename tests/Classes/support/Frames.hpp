#pragma once

#include <string>

#include <gmock/gmock.h>

#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/scene/NineSlice.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "libraries/stage/widgets/Button.hpp"
#include "tests/Classes/support/NodeSearch.hpp"

namespace support {

/// What the button that `named` finds shows while it is not pressed.
inline stage::Sprite* pictureOf(std::string_view button) {
    return named<stage::Button>(button)->renderer(stage::PressState::Normal);
}

/// `EXPECT_THAT(sprite, showsFrame("card-back-0.png"))`
MATCHER_P(showsFrame, name, "") {
    return arg->frame() && arg->frame() == stage::SpriteFrameCache::instance().find(name);
}

} // namespace support
