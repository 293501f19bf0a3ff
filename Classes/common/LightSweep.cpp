/*
 * Builds a clipping node over the target and puts an endlessly moving light inside it. The
 * returned light is already running, and the caller may still change its scale or flip.
 */
#include "Classes/common/LightSweep.hpp"

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/host/FatalError.hpp"
#include "libraries/stage/scene/ClippingNode.hpp"

namespace vesko {
namespace {

constexpr float RestSeconds = 2;

} // namespace

stage::Sprite* addLightSweep(stage::Node* node, stage::Node* stencil, const LightSweep& sweep) {
    auto* light = stage::required(stage::Sprite::createWithFrameName("light.png"));
    light->setPosition(sweep.from);
    light->setBlend(stage::Blend::Additive);
    light->setRotation(sweep.rotation);
    light->setOpacity(sweep.opacity);
    // The light rests at the far end, then jumps back in a move of zero seconds. A far end within
    // the stencil would leave it visible during the rest.
    light->runAction(stage::repeatForever(stage::sequence(
        {stage::moveTo(sweep.seconds, sweep.to), stage::delay(RestSeconds), stage::moveTo(0, sweep.from)})));

    auto* clip = stage::ClippingNode::create(stencil);
    clip->setNormalizedPosition({0, 0});
    clip->setAnchor(stage::Middle);
    clip->addChild(light);
    node->addChild(clip);
    return light;
}

} // namespace vesko
