#pragma once

namespace engine::core {

/// Where and how a card is drawn, in world space.
struct Transformation {
    /// In degrees.
    float rotation = 0;
    float scale = 1;
    float x = 0;
    float y = 0;

    bool operator==(const Transformation&) const = default;
};

/// Says what a transformation is asked for. Each game derives its own questions.
class TransformationArgumentProtocol {
public:
    virtual ~TransformationArgumentProtocol() = default;
};

/// Something on the screen that can say where it draws a thing.
class TransformationProtocol {
public:
    virtual ~TransformationProtocol() = default;

    virtual Transformation getTransformation(const TransformationArgumentProtocol& argument) const = 0;
};

} // namespace engine::core
