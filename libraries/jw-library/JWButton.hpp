#pragma once

#include <functional>
#include <string_view>

#include "libraries/stage/widgets/Button.hpp"

namespace jw {

class Scale9SpriteWithHsv;

namespace detail {

/// The button of every screen. Its pictures can be greyed and brightened; without a disabled picture it shows the
/// normal one in grey. Pictures, title and children all live in one container, so they zoom together under a press,
/// and the touch area with them. The zoom goes on while a dialog pauses the button.
class ButtonEx : public stage::Button {
public:
    using TouchCallback = std::function<void(const stage::Touch&, stage::Event&)>;
    using HitTester = std::function<bool(const stage::Touch&, const stage::Button*)>;

    static ButtonEx* create();
    /// A nine-sliced button with these pictures.
    static ButtonEx* create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                            stage::TextureSource source);

    /// Whether the touch lies in the button's rectangle, whatever its zoom.
    static const HitTester& getDefaultHitTester();

    std::string description() const override { return "jw::ButtonEx"; }

    Widget* getContainer() { return container_; }
    const Widget* getContainer() const { return container_; }

    Scale9SpriteWithHsv* getRendererNormal() const { return hsvRenderer(stage::PressState::Normal); }
    Scale9SpriteWithHsv* getRendererClicked() const { return hsvRenderer(stage::PressState::Pressed); }
    Scale9SpriteWithHsv* getRendererDisabled() const { return hsvRenderer(stage::PressState::Disabled); }

    /// Seconds.
    float getZoomingDuration() const { return zoomingDuration_; }
    void setZoomingDuration(float seconds) { zoomingDuration_ = seconds; }

    /// Both act on the normal and the pressed picture.
    void setSaturation(float saturation);
    void setBrightness(float brightness);
    /// Brightens the pressed picture alone.
    void pressedStateBrightness(float brightness);

    /// Each takes the place of the touch-event listener, and so of the other two.
    void setTouchBeganCallback(TouchCallback callback) { listenTo(stage::TouchPhase::Began, std::move(callback)); }
    void setTouchMovedCallback(TouchCallback callback) { listenTo(stage::TouchPhase::Moved, std::move(callback)); }
    void setTouchEndedCallback(TouchCallback callback) { listenTo(stage::TouchPhase::Ended, std::move(callback)); }

    bool hitTest(stage::Point world) const override { return container_->hitTest(world); }
    bool onTouchBegan(const stage::Touch& touch, stage::Event& event) override;
    void onTouchMoved(const stage::Touch& touch, stage::Event& event) override;
    void onTouchEnded(const stage::Touch& touch, stage::Event& event) override;

protected:
    void initRenderers() override;
    void showPressState(stage::PressState state) override;
    void adaptRenderers() override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& model) override;

    /// Shows the current state anew when its picture or the button's size has changed.
    virtual void updateTexture();

private:
    class TouchScope;

    Scale9SpriteWithHsv* hsvRenderer(stage::PressState state) const;
    void listenTo(stage::TouchPhase wanted, TouchCallback callback);

    float saturation_ = 1;
    float brightness_ = 0;
    float zoomingDuration_ = 0.05f;
    /// Runs the zoom, out of reach of the walk by which a dialog pauses the scene.
    Node* actionNode_ = nullptr;
    /// Set only while a touch handler runs.
    const stage::Touch* currentTouch_ = nullptr;
    stage::Event* currentEvent_ = nullptr;
    Widget* container_ = nullptr;
};

} // namespace detail
} // namespace jw
