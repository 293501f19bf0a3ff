#include "Classes/Utility.hpp"

#include "Classes/services/PlatformAgent.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/graphics/View.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {
namespace {

using engine::core::Transformation;
using stage::Node;

float pixelsPerPoint() {
    const auto& director = stage::Director::instance();
    return director.view() ? director.view()->frameSize().width / director.windowSize().width : 1;
}

} // namespace

stage::Point extractWorldPosition(const Transformation& transformation) {
    return {transformation.x, transformation.y};
}

float extractWorldRotation(const Transformation& transformation) {
    return transformation.rotation;
}

float extractWorldScale(const Transformation& transformation) {
    return transformation.scale;
}

float convertToWorldRotation(const Node* node, float rotation) {
    return convertToAncestorRotation(node, nullptr, rotation);
}

float convertToAncestorRotation(const Node* node, const Node* ancestor, float rotation) {
    for (; node && node != ancestor; node = node->parent()) {
        rotation += node->rotation();
    }
    return rotation;
}

float convertToNodeRotation(const Node* node, float rotation) {
    return rotation - convertToWorldRotation(node, 0);
}

float convertToWorldScale(const Node* node, float scale) {
    return convertToAncestorScale(node, nullptr, scale);
}

float convertToAncestorScale(const Node* node, const Node* ancestor, float scale) {
    for (; node && node != ancestor; node = node->parent()) {
        scale *= node->scale();
    }
    return scale;
}

float convertToNodeScale(const Node* node, float scale) {
    return scale / convertToWorldScale(node, 1);
}

void transformNode(Node* node, const Transformation& transformation, float duration) {
    const Node* parent = node->parent();
    if (!stage::check(parent)) {
        return;
    }
    const stage::Point position = parent->toNodeSpace(extractWorldPosition(transformation));
    const float scale = convertToNodeScale(parent, extractWorldScale(transformation));
    const float rotation = convertToNodeRotation(parent, extractWorldRotation(transformation));
    if (duration == 0) {
        node->setPosition(position);
        node->setScale(scale);
        node->setRotation(rotation);
    } else {
        node->runAction(stage::moveTo(duration, position));
        node->runAction(stage::scaleTo(duration, scale));
        node->runAction(stage::rotateTo(duration, rotation));
    }
}

float convertDpToPixel(float dp) {
    return dp * PlatformAgent::getInstance()->getDipScale();
}

float convertPixelToDp(float pixels) {
    return pixels / PlatformAgent::getInstance()->getDipScale();
}

float convertPixelToPoint(float pixels) {
    return pixels / pixelsPerPoint();
}

float convertPointToPixel(float points) {
    return points * pixelsPerPoint();
}

float convertDpToPoint(float dp) {
    return convertPixelToPoint(convertDpToPixel(dp));
}

float convertPointToDp(float points) {
    return convertPixelToDp(convertPointToPixel(points));
}

} // namespace vesko
