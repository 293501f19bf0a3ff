#pragma once

#include "engine/core/Transformation.hpp"
#include "libraries/stage/base/Geometry.hpp"

namespace stage {
class Node;
}

namespace vesko {

stage::Point extractWorldPosition(const engine::core::Transformation& transformation);
float extractWorldRotation(const engine::core::Transformation& transformation);
float extractWorldScale(const engine::core::Transformation& transformation);

// Rotations and scales, between the inside of a node and an ancestor's or the world. A null node changes nothing, and
// an ancestor that is none stands for the world.
float convertToWorldRotation(const stage::Node* node, float rotation);
float convertToAncestorRotation(const stage::Node* node, const stage::Node* ancestor, float rotation);
float convertToNodeRotation(const stage::Node* node, float rotation);
float convertToWorldScale(const stage::Node* node, float scale);
float convertToAncestorScale(const stage::Node* node, const stage::Node* ancestor, float scale);
float convertToNodeScale(const stage::Node* node, float scale);

/// Brings a node to a place in the world over `duration` seconds, or with 0 at once. The node must have a parent.
void transformNode(stage::Node* node, const engine::core::Transformation& transformation, float duration);

// Lengths, between density-independent pixels, the screen's pixels and the stage's points.
float convertDpToPixel(float dp);
float convertPixelToDp(float pixels);
float convertPixelToPoint(float pixels);
float convertPointToPixel(float points);
float convertDpToPoint(float dp);
float convertPointToDp(float points);

} // namespace vesko
