#pragma once

#include <map>

#include "libraries/stage/widgets/Control.hpp"

namespace stage {

class Sprite;
class SpriteFrame;

enum class ControlState { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

/// A control that shows one picture for each of its states, and is touched wherever that picture is.
class ControlButton : public Control {
public:
    static ControlButton* create();

    /// Null takes the picture away.
    void setBackgroundFrame(ControlState state, SpriteFrame* frame);
    /// The normal sprite for a state without a picture of its own. Never null.
    Sprite* backgroundSprite(ControlState state) const;

    /// The size of the button and of all its sprites. Until it is set, that is the size of the normal picture.
    void setPreferredSize(Size size) { setContentSize(size); }

    void setSelected(bool selected);
    ControlState state() const;

    bool hitTest(Point world) const override;

protected:
    void initRenderers() override;
    void showPressState(PressState /*state*/) override { arrangeSprites(); }
    std::optional<Size> naturalSize() const override;
    void onResized() override { arrangeSprites(); }

private:
    void arrangeSprites();

    std::map<ControlState, Sprite*> sprites_;
    bool selected_ = false;
};

} // namespace stage
