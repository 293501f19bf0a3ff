/*
 * Shows text through one child label, which holds the string and its style; the widget itself
 * keeps only whether it grows when pressed. The label is made during `init`, so no getter or
 * setter may run before that. A new string, style, font size or area goes straight to the label,
 * and `refit` then reads the measured size back through `naturalSize`.
 */
#include "libraries/stage/widgets/Text.hpp"

#include "libraries/stage/scene/Label.hpp"

namespace stage {
namespace {

constexpr float PressedScale = 1.1f;

} // namespace

Text* Text::create() {
    return make<Text>();
}

Text* Text::create(std::string_view string, std::string_view fontName, float fontSize) {
    Text* text = create();
    // Set before the size and the string, whose refits then measure in this font.
    text->setFontName(fontName);
    text->setFontSize(fontSize);
    text->setString(string);
    return text;
}

void Text::initRenderers() {
    label_ = Label::create();
    label_->setHorizontalAlignment(HorizontalAlignment::Center);
    label_->setVerticalAlignment(VerticalAlignment::Center);
    label_->setOverflow(Overflow::Shrink);
    label_->setNormalizedPosition(Middle);
    addProtectedChild(label_, -1);
}

const std::string& Text::string() const {
    return label_->text();
}

const TextStyle& Text::style() const {
    return label_->style();
}

void Text::setString(std::string_view string) {
    label_->setText(string);
    refit();
}

void Text::setStyle(const TextStyle& style) {
    label_->setStyle(style);
    refit();
}

void Text::setFontName(std::string_view name) {
    label_->setFontName(name);
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    refit();
}

void Text::setTextColor(Color color) {
    label_->setTextColor(color);
}

void Text::setHorizontalAlignment(HorizontalAlignment alignment) {
    label_->setHorizontalAlignment(alignment);
}

void Text::setVerticalAlignment(VerticalAlignment alignment) {
    label_->setVerticalAlignment(alignment);
}

void Text::setOutline(const std::optional<TextOutline>& outline) {
    label_->setOutline(outline);
}

void Text::setShadow(const std::optional<TextShadow>& shadow) {
    label_->setShadow(shadow);
}

void Text::setAreaSize(Size area) {
    label_->setBox(area);
    refit();
}

// The size becomes the label's box and is not kept as a given size, so `refit` takes the label's
// own measure.
void Text::setContentSize(Size size) {
    if (!fitsContent()) {
        setAreaSize(size);
    }
}

// Scales the label alone, so the widget's own size and touch area stay as they are.
void Text::showPressState(PressState state) {
    label_->setScale(scalesOnTouch_ && state == PressState::Pressed ? PressedScale : 1);
}

std::optional<Size> Text::naturalSize() const {
    return label_->contentSize();
}

void Text::copySpecialProperties(const Widget& model) {
    if (const auto* text = dynamic_cast<const Text*>(&model)) {
        scalesOnTouch_ = text->scalesOnTouch_;
        setStyle(text->style());
        setString(text->string());
    }
}

} // namespace stage
