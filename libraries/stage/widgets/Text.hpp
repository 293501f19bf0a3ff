#pragma once

#include <string>
#include <string_view>

#include "libraries/stage/graphics/TextStyle.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace stage {

class Label;

/// A label as a widget. The text is centred in its area, and shrinks when it does not fit there.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(std::string_view string, std::string_view fontName, float fontSize);

    std::string description() const override { return "stage::Text"; }

    const std::string& string() const;
    void setString(std::string_view string);

    const TextStyle& style() const;
    void setStyle(const TextStyle& style);

    // Each changes one part of the style.
    void setFontName(std::string_view name);
    void setFontSize(float size);
    void setTextColor(Color color);
    void setHorizontalAlignment(HorizontalAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);
    void setOutline(const std::optional<TextOutline>& outline);
    void setShadow(const std::optional<TextShadow>& shadow);
    /// Lines wrap at the area's width. A side of 0 is as long as the text needs.
    void setAreaSize(Size area);

    /// Sets the area, unless the widget is to fit its content.
    void setContentSize(Size size) override;

    /// Whether the text grows while it is pressed.
    void setScaleOnTouch(bool scales) { scalesOnTouch_ = scales; }

    const Label& label() const { return *label_; }

protected:
    void initRenderers() override;
    void showPressState(PressState state) override;
    std::optional<Size> naturalSize() const override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    Label* label_ = nullptr;
    bool scalesOnTouch_ = false;
};

} // namespace stage
