#pragma once

#include "libraries/stage/widgets/Control.hpp"

namespace stage {

class Sprite;

/// An on/off control, thrown by a tap or by dragging its thumb. It is as large as its mask, through which the on part
/// shows to the left of the thumb and the off part to its right.
class Switch : public Control {
public:
    /// Starts off. Null when a sprite is missing.
    static Switch* create(Sprite* mask, Sprite* onPart, Sprite* offPart, Sprite* thumb);
    Switch(Sprite* mask, Sprite* onPart, Sprite* offPart, Sprite* thumb);
    ~Switch() override;

    bool isOn() const { return on_; }
    /// A change sends `ValueChanged`. Off the stage nothing is animated.
    void setOn(bool on, bool animated = false);

    bool hitTest(Point world) const override;
    void onTouchMoved(const Touch& touch, Event& event) override;

protected:
    bool init() override;
    void initRenderers() override;
    std::optional<Size> naturalSize() const override;
    void reportTouch(TouchPhase phase) override;
    void draw(DrawList& list, const Transform& world) override;

private:
    float thumbStop(bool on) const;

    Ref<Sprite> mask_;
    Ref<Sprite> onPart_;
    Ref<Sprite> offPart_;
    Ref<Sprite> thumb_;
    bool on_ = false;
    bool dragged_ = false;
};

} // namespace stage
