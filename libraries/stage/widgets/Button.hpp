#pragma once

#include <array>
#include <string>
#include <string_view>

#include "libraries/stage/widgets/Widget.hpp"

namespace stage {

class Label;
class NineSlice;
class SpriteFrame;

/// What a texture name stands for: a picture file, or a frame of a loaded sprite sheet.
enum class TextureSource { File, SheetFrame };

/// A picture for each press state, with a title in front. A state without a picture shows the normal one.
/// Its natural size is that of the normal picture, or else of the title.
class Button : public Widget {
public:
    static Button* create();

    std::string description() const override { return "stage::Button"; }

    // An empty name takes the picture away. So does a name that cannot be loaded, after one log line.
    void loadTexture(PressState state, std::string_view name, TextureSource source);
    void loadNormalTexture(std::string_view name, TextureSource source) {
        loadTexture(PressState::Normal, name, source);
    }
    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                      TextureSource source);

    NineSlice* renderer(PressState state) const { return face(state).renderer; }
    bool hasTexture(PressState state) const;

    /// Whether the pictures keep their corners when they are stretched. Off at first.
    bool isNineSliced() const;
    void setNineSliced(bool sliced);

    /// By how much the button grows while it is pressed; 0.1 at first.
    float zoomScale() const { return zoomScale_; }
    void setZoomScale(float growth) { zoomScale_ = growth; }
    /// Whether the zoom is animated. Off at first.
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }

    const std::string& titleText() const;
    void setTitleText(std::string_view text);
    void setTitleFontSize(float size);
    /// Stands at the middle of the button.
    Label* titleLabel() const { return title_; }

    void visit(DrawList& list, const Transform& parentToWorld) override;

protected:
    static constexpr std::array PressStates{PressState::Normal, PressState::Pressed, PressState::Disabled};

    bool init() override;
    void initRenderers() override;
    void showPressState(PressState state) override;
    std::optional<Size> naturalSize() const override;
    void onResized() override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& model) override;

    /// Makes the three renderers and the title as protected children of `holder`.
    void addRenderers(Node& holder, NineSlice* (*createRenderer)());
    /// Hides every renderer but the one that stands for `state`, and returns that one.
    NineSlice* showRenderer(PressState state);
    /// The scale of the button's face in `state`.
    float zoomIn(PressState state) const { return state == PressState::Pressed ? 1 + zoomScale_ : 1; }

    /// Whether the renderer's texture or the button's size has changed since the last adaptation.
    bool needsAdapting(PressState state) const { return face(state).needsAdapting; }
    /// Stretches those renderers over the button. Runs before each drawing.
    virtual void adaptRenderers();

private:
    struct Face {
        NineSlice* renderer = nullptr;
        bool needsAdapting = true;
    };

    const Face& face(PressState state) const { return faces_[std::size_t(state)]; }
    void setFrame(PressState state, SpriteFrame* frame);

    std::array<Face, PressStates.size()> faces_;
    Label* title_ = nullptr;
    float zoomScale_ = 0.1f;
    bool pressedAction_ = false;
};

} // namespace stage
