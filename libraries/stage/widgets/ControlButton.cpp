/*
 * Shows one of four sprites, chosen from the press state and the selected flag. A change of frame,
 * selection, press state or size leads to arrangeSprites, which gives all the sprites the button's
 * size and leaves one visible. The same choice decides where the button can be touched.
 */
#include "libraries/stage/widgets/ControlButton.hpp"

#include "libraries/stage/scene/Sprite.hpp"

namespace stage {

ControlButton* ControlButton::create() {
    return make<ControlButton>();
}

void ControlButton::initRenderers() {
    using enum ControlState;
    for (const ControlState state : {Normal, Highlighted, Disabled, Selected}) {
        Sprite* sprite = sprites_[state] = Sprite::create();
        sprite->setNormalizedPosition(Middle);
        addProtectedChild(sprite, -1);
    }
}

void ControlButton::setBackgroundFrame(ControlState state, SpriteFrame* frame) {
    sprites_.at(state)->setFrame(frame);
    refit();
    // Needed even if the refit leaves the size alone, since the new frame may change which sprite
    // is shown.
    arrangeSprites();
}

Sprite* ControlButton::backgroundSprite(ControlState state) const {
    Sprite* own = sprites_.at(state);
    return own->frame() ? own : sprites_.at(ControlState::Normal);
}

void ControlButton::setSelected(bool selected) {
    selected_ = selected;
    arrangeSprites();
}

ControlState ControlButton::state() const {
    // Disabled and pressed outrank the selection: a selected button reports Highlighted while
    // pressed and Selected again afterwards.
    switch (pressState()) {
    case PressState::Disabled: return ControlState::Disabled;
    case PressState::Pressed: return ControlState::Highlighted;
    default: return selected_ ? ControlState::Selected : ControlState::Normal;
    }
}

bool ControlButton::hitTest(Point world) const {
    return backgroundSprite(state())->containsWorldPoint(world);
}

std::optional<Size> ControlButton::naturalSize() const {
    const SpriteFrame* picture = sprites_.at(ControlState::Normal)->frame();
    return picture ? std::optional{picture->size()} : std::nullopt;
}

void ControlButton::arrangeSprites() {
    const Sprite* shown = backgroundSprite(state());
    for (const auto& [state, sprite] : sprites_) {
        sprite->setContentSize(contentSize());
        sprite->setVisible(sprite == shown);
    }
}

} // namespace stage
