#pragma once

#include <string_view>

#include "libraries/stage/graphics/DrawList.hpp"
#include "libraries/stage/graphics/SpriteFrame.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {

/// Shows a sprite frame, stretched over its content size. Anchored at its middle.
class Sprite : public Node {
public:
    /// Shows nothing until it is given a picture.
    static Sprite* create();
    // These give null when there is no such picture.
    static Sprite* createWithFile(std::string_view file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithFrameName(std::string_view name);

    Sprite();

    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }

    /// The sprite takes the frame's size. Null shows nothing.
    virtual void setFrame(SpriteFrame* frame);
    /// Shows the whole texture.
    void setTexture(Texture* texture);
    // When there is no such picture, these write a log line, change nothing and return false.
    bool setFrameName(std::string_view name);
    bool setFile(std::string_view file);

    /// Mirrors the picture, but not the children.
    bool flippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    /// Null for the renderer's own program.
    ProgramState* programState() const { return programState_; }
    virtual void setProgramState(ProgramState* state) { programState_ = state; }

protected:
    /// A new `T` that shows `frame`; null when there is no frame.
    template <class T>
    static T* createShowing(SpriteFrame* frame) {
        T* sprite = frame ? make<T>() : nullptr;
        if (sprite) {
            sprite->setFrame(frame);
        }
        return sprite;
    }

    void draw(DrawList& list, const Transform& world) override;
    /// Adds the quads of the frame, which is not null.
    virtual void addQuads(DrawList& list, const Transform& world) const;

private:
    Ref<SpriteFrame> frame_;
    Ref<ProgramState> programState_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
};

} // namespace stage
