#pragma once

#include <cstdint>

#include "libraries/stage/scene/Sprite.hpp"

namespace vesko {

/// The way of a band of light across a node, in that node's space.
struct LightSweep {
    stage::Point from;
    stage::Point to;
    float seconds;
    float rotation;
    std::uint8_t opacity;
};

/// Has the light cross `node` again and again, with a rest between. It shows only where `stencil` draws.
/// Returns the light.
stage::Sprite* addLightSweep(stage::Node* node, stage::Node* stencil, const LightSweep& sweep);

} // namespace vesko
