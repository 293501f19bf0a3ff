/*
 * Registers which scene-file property calls which setter, so that reading a file configures the
 * nodes that the loaders create. Each constructor adds its properties to those of its base class.
 * Values that only make sense together are stored in the loader until the property that applies
 * them arrives, so the order of properties in the file matters. Click and touch callbacks take
 * another path: they are left pending in a shared object until a widget's "block" property claims
 * them.
 */
#include "libraries/jw-library/JWLoaders.hpp"

#include "libraries/jw-library/JWWidgetCallback.hpp"
#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/reader/SceneReader.hpp"
#include "libraries/stage/scene/Label.hpp"

namespace jw {
namespace {

namespace kind = stage::kind;
using stage::Button;
using stage::Node;
using stage::Point;
using stage::PressState;
using stage::Property;
using stage::Text;
using stage::Widget;

/// For the type "percent", `extent` in fractions of the container; nothing for "absolute".
std::optional<Point> asFraction(const Property& type, Point extent) {
    if (kind::labelled(type, {"absolute", "percent"}) == 0) {
        return std::nullopt;
    }
    const stage::Size whole = type.containerSize();
    // A container side of zero gives 0 instead of a division by zero: an extent of (50, 20) in a
    // container of 200 by 0 becomes (0.25, 0).
    const auto share = [](float part, float length) { return length > 0 ? part / length : 0; };
    return Point{share(extent.x, whole.width), share(extent.y, whole.height)};
}

// Converts the size that the widget has at this moment, so the size must be read before its type.
// For "absolute" the normalized size is set to nothing.
void applySizeType(const Property& type) {
    auto& widget = static_cast<Widget&>(type.node);
    widget.setNormalizedSize(asFraction(type, widget.contentSize().at({1, 1})));
}

// Both branches start from the position that the node has when the property arrives, so the
// position has to be read before its type.
void applyPositionType(const Property& type) {
    if (const auto fraction = asFraction(type, type.node.position())) {
        type.node.setNormalizedPosition(*fraction);
    } else {
        type.node.setPosition(type.node.position());
    }
}

/// Clears the touch callback as well.
void dropPendingCallback() {
    detail::UiWidgetCallback::getInstance()->setActiveClickCallback(nullptr);
}

/// Hands the widget what the root's resolver has just left pending.
void bindPendingCallback(Widget& widget, stage::MenuHandler /*placeholder*/) {
    const auto* pending = detail::UiWidgetCallback::getInstance();
    // A touch callback takes precedence; a click callback is bound only when there is no touch
    // callback.
    if (pending->getActiveTouchCallback()) {
        widget.setTouchEventListener(pending->getActiveTouchCallback());
    } else if (pending->getActiveClickCallback()) {
        widget.setClickListener(pending->getActiveClickCallback());
    }
    // Without this, the next widget whose resolver leaves nothing pending would be bound to this
    // widget's callback.
    dropPendingCallback();
}

} // namespace

NodeV3Loader::NodeV3Loader() {
    handleTint();
    handle("cascadeColorEnabled", kind::check, &Node::setCascadeColor);
    handle("cascadeOpacityEnabled", kind::check, &Node::setCascadeOpacity);
    // Only stored here. The switch has to come before "localZOrder" in the file, because that
    // handler looks at it once, on arrival; while it is off, the value is ignored and the node
    // keeps its z-order.
    store("localZOrderOverridden", kind::check, zOrderOverridden_);
    handleAs<Node>("localZOrder", kind::integer, [this](Node& node, int zOrder) {
        if (zOrderOverridden_) {
            node.setZOrder(zOrder);
        }
    });
}

UiWidgetLoader::UiWidgetLoader() {
    handle("enabled", kind::check, &Widget::setEnabled);
    handle("bright", kind::check, &Widget::setBright);
    handle("highlighted", kind::check, &Widget::setHighlighted);
    handle("ignoreContentAdaptWithSize", kind::check, &Widget::setFitsContent);
    handle("touchEnabled", kind::check, &Widget::setTouchEnabled);
    handle("swallowTouches", kind::check, &Widget::setSwallowTouches);
    handle("propagateTouchEvents", kind::check, &Widget::setPropagateTouches);
    handle("sizeType", applySizeType);
    handle("positionType", applyPositionType);
    // The handler that arrives with the property is ignored. What gets bound is whatever the
    // shared callback object holds at that time.
    handleAs<Widget>("block", kind::block, bindPendingCallback);
}

void UiWidgetLoader::onReadingEnded() {
    dropPendingCallback();
}

UiTextLoader::UiTextLoader() {
    handle("string", kind::text, &Text::setString);
    handle("fontName", kind::text, &Text::setFontName);
    handle("fontSize", kind::number, &Text::setFontSize);
    handle("textColor", kind::color, &Text::setTextColor);
    handle("textAreaSize", kind::size, &Text::setAreaSize);
    handle("textHorizontalAlignment", kind::horizontalAlignment, &Text::setHorizontalAlignment);
    handle("textVerticalAlignment", kind::verticalAlignment, &Text::setVerticalAlignment);
    handle("touchScaleChangeEnabled", kind::check, &Text::setScaleOnTouch);

    store("shadowEnabled", kind::check, shadow_.enabled);
    store("shadowColor", kind::color, shadow_.color);
    store("shadowOpacity", kind::byte, shadow_.opacity);
    store("shadowOffset", kind::point, shadowOffset_);
    // The radius triggers the shadow, built from the values stored so far. A shadow property that
    // came after it would miss this text and affect the next one instead. With the switch off, no
    // shadow is set.
    handleAs<Text>("shadowBlurRadius", kind::integer, [this](Text& text, int radius) {
        if (shadow_.enabled) {
            // Colour and opacity are separate properties, so the stored byte is put in as the
            // colour's alpha only here.
            text.setShadow(stage::TextShadow{shadow_.color.withAlpha(shadow_.opacity), shadowOffset_, float(radius)});
        }
    });

    store("outlineEnabled", kind::check, outline_.enabled);
    store("outlineColor", kind::color, outline_.color);
    store("outlineOpacity", kind::byte, outline_.opacity);
    // Works like the shadow, with the size as the trigger: the switch, the colour and the opacity
    // have to be read before it.
    handleAs<Text>("outlineSize", kind::integer, [this](Text& text, int size) {
        if (outline_.enabled) {
            text.setOutline(stage::TextOutline{outline_.color.withAlpha(outline_.opacity), float(size)});
        }
    });
}

UiLayoutLoader::UiLayoutLoader() {
    handle("backgroundColor", kind::color, &stage::Layout::setBackgroundColor);
    handle("backgroundColorOpacity", kind::byte, &stage::Layout::setBackgroundOpacity);
}

// The properties registered above cover only the background's colour and opacity, so its kind is
// settled here, before any of them is read.
Node* UiLayoutLoader::createNode(Node*, stage::SceneReader&) {
    auto* layout = stage::Layout::create();
    layout->setBackground(stage::Layout::Background::Solid);
    return layout;
}

UiButtonLoader::UiButtonLoader() {
    handle("pressedActionEnabled", kind::check, &Button::setPressedActionEnabled);
    handle("scale9Enabled", kind::check, &Button::setNineSliced);
    handle("zoomScale", kind::number, &Button::setZoomScale);

    handleSpriteFrame("normalSpriteFrameEnabled", "normalSpriteFrame", PressState::Normal);
    handleSpriteFrame("pressedSpriteFrameEnabled", "pressedSpriteFrame", PressState::Pressed);
    handleSpriteFrame("disabledSpriteFrameEnabled", "disabledSpriteFrame", PressState::Disabled);

    // For setters that belong to the title label and not to the button, so the handler goes
    // through `titleLabel()`. The setter is captured by value because the handler outlives this
    // constructor.
    const auto handleTitle = [this](std::string_view name, auto kind, auto setter) {
        handleAs<Button>(name, kind, [setter](Button& button, auto value) { (button.titleLabel()->*setter)(value); });
    };
    handle("titleText", kind::text, &Button::setTitleText);
    handle("titleFontSize", kind::number, &Button::setTitleFontSize);
    handleTitle("titleFontName", kind::text, &stage::Label::setFontName);
    handleTitle("titleColor", kind::color, &stage::Label::setTextColor);
    handleTitle("titleAnchorPoint", kind::point, &stage::Label::setAnchor);
}

// Registers a switch and the picture that it governs. As the flag is shared, the switch read last
// before a picture counts: if a file lists all three switches first and the third is off, none of
// the three pictures is loaded.
void UiButtonLoader::handleSpriteFrame(std::string_view switchName, std::string_view name, PressState state) {
    store(switchName, kind::check, spriteFrameEnabled_);
    handle(name, [this, state](const Property& property) {
        if (spriteFrameEnabled_) {
            readSpriteFrame(property);
            static_cast<Button&>(property.node).loadTexture(state, textureName_, textureSource_);
        }
    });
}

void UiButtonLoader::readSpriteFrame(const Property& property) {
    const auto [sheet, file] = kind::pictureName(property);
    if (file.empty()) {
        return;
    }
    // The sheet has to be loaded before the button asks for one of its frames by name.
    property.reader.loadSheet(sheet);
    // The sheets are packed by the build, so a file need not say which of the loaded ones holds a frame.
    const bool inSheet = !sheet.empty() || stage::SpriteFrameCache::instance().find(file);
    // A frame goes by its bare name, while a loose file needs the reader's root path in front:
    // under the root "ui/", "a.png" becomes "ui/a.png".
    textureName_ = inSheet ? file : property.reader.rootPath() + file;
    textureSource_ = inSheet ? stage::TextureSource::SheetFrame : stage::TextureSource::File;
}

// The handler addresses a member of `ButtonEx`, which a plain button lacks. It relies on this
// loader's `createNode` making a `ButtonEx`.
ButtonLoader::ButtonLoader() {
    handle("pressedSpriteFrameBrightness", kind::number, &detail::ButtonEx::pressedStateBrightness);
}

} // namespace jw
