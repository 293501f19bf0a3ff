/*
 * Shows a touchable picture for the current press state, with a title in front, and falls back to
 * the normal picture where a state has none. A new picture goes through setFrame, which marks that
 * face for stretching, refits the widget and applies the current press state again. A resize only
 * sets the same mark on the faces; the stretching waits for visit, just before drawing. The
 * renderers and the title come from addRenderers, which has to run before a setter is used, as the
 * setters go straight to those nodes.
 */
#include "libraries/stage/widgets/Button.hpp"

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/graphics/TextureCache.hpp"
#include "libraries/stage/scene/Label.hpp"
#include "libraries/stage/scene/NineSlice.hpp"

namespace stage {
namespace {

constexpr int RendererZOrder = -2;
constexpr float TitleFontSize = 14;
constexpr float ZoomSeconds = 0.05f;
constexpr Color Dimmed = Color::rgb(0x909090);

SpriteFrame* loadFrame(std::string_view name, TextureSource source) {
    if (name.empty()) {
        return nullptr;
    }
    return source == TextureSource::SheetFrame ? SpriteFrameCache::instance().frame(name)
                                               : SpriteFrame::create(TextureCache::instance().load(name));
}

} // namespace

Button* Button::create() {
    return make<Button>();
}

bool Button::init() {
    setTouchEnabled(true);
    return Widget::init();
}

void Button::initRenderers() {
    addRenderers(*this, NineSlice::create);
}

void Button::addRenderers(Node& holder, NineSlice* (*createRenderer)()) {
    for (Face& face : faces_) {
        face.renderer = createRenderer();
        face.renderer->setSliced(false);
        face.renderer->setNormalizedPosition(Middle);
        holder.addProtectedChild(face.renderer, RendererZOrder);
    }
    title_ = Label::create({}, TitleFontSize);
    title_->setHorizontalAlignment(HorizontalAlignment::Center);
    title_->setNormalizedPosition(Middle);
    holder.addProtectedChild(title_);
}

void Button::loadTexture(PressState state, std::string_view name, TextureSource source) {
    setFrame(state, loadFrame(name, source));
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                          TextureSource source) {
    loadTexture(PressState::Normal, normal, source);
    loadTexture(PressState::Pressed, pressed, source);
    loadTexture(PressState::Disabled, disabled, source);
}

void Button::setFrame(PressState state, SpriteFrame* frame) {
    Face& changed = faces_[std::size_t(state)];
    changed.renderer->setFrame(frame);
    changed.needsAdapting = true;
    refit();
    // A gained or lost picture can change which renderer is visible and whether the tint applies.
    // If the disabled picture is removed while the button is disabled, the normal one must appear,
    // dimmed.
    showPressState(pressState());
}

bool Button::hasTexture(PressState state) const {
    return renderer(state)->frame() != nullptr;
}

bool Button::isNineSliced() const {
    return renderer(PressState::Normal)->sliced();
}

void Button::setNineSliced(bool sliced) {
    for (const Face& face : faces_) {
        face.renderer->setSliced(sliced);
    }
}

const std::string& Button::titleText() const {
    return title_->text();
}

void Button::setTitleText(std::string_view text) {
    title_->setText(text);
    // Without a normal picture the title decides the natural size, so a new text may resize the
    // button.
    refit();
}

void Button::setTitleFontSize(float size) {
    title_->setFontSize(size);
    refit();
}

NineSlice* Button::showRenderer(PressState state) {
    const PressState shown = hasTexture(state) ? state : PressState::Normal;
    for (const PressState each : PressStates) {
        // When the normal state has no picture either, every renderer is hidden and just the title
        // remains, yet the normal renderer is still returned.
        renderer(each)->setVisible(each == shown && hasTexture(each));
    }
    return renderer(shown);
}

void Button::showPressState(PressState state) {
    showRenderer(state);
    // A disabled picture of its own is shown in full colour; only the borrowed normal one is
    // darkened.
    const Color tint = state == PressState::Disabled && !hasTexture(state) ? Dimmed : Color::White;
    for (Node* part : protectedChildren()) {
        part->setColor(tint);
        // Ends a zoom still under way, so that a quick press and release do not leave two actions
        // pulling at the same scale.
        part->stopAllActions();
        // With a zoomScale_ of 0.1 a press animates from 1 to 1.1 and the release back to 1.
        // Disabling jumps straight to 1, and a part already at its target starts no action.
        if (pressedAction_ && state != PressState::Disabled && part->scale() != zoomIn(state)) {
            part->runAction(scaleTo(ZoomSeconds, zoomIn(state)));
        } else {
            part->setScale(zoomIn(state));
        }
    }
}

std::optional<Size> Button::naturalSize() const {
    const SpriteFrame* picture = renderer(PressState::Normal)->frame();
    return picture ? picture->size() : title_->contentSize();
}

void Button::onResized() {
    for (Face& face : faces_) {
        face.needsAdapting = true;
    }
}

void Button::adaptRenderers() {
    for (Face& face : faces_) {
        // Reads and clears the mark in one step, so an unchanged face is not sized again at the
        // next drawing.
        if (std::exchange(face.needsAdapting, false)) {
            face.renderer->setContentSize(contentSize());
        }
    }
}

void Button::visit(DrawList& list, const Transform& parentToWorld) {
    adaptRenderers();
    Widget::visit(list, parentToWorld);
}

void Button::copySpecialProperties(const Widget& model) {
    const auto* button = dynamic_cast<const Button*>(&model);
    if (!button) {
        return;
    }
    zoomScale_ = button->zoomScale_;
    pressedAction_ = button->pressedAction_;
    title_->setStyle(button->title_->style());
    title_->setAnchor(button->title_->anchor());
    title_->setText(button->titleText());
    // The model is asked about its normal renderer only, and the answer is applied to all three
    // here.
    setNineSliced(button->isNineSliced());
    for (const PressState state : PressStates) {
        setFrame(state, button->renderer(state)->frame());
    }
}

} // namespace stage
