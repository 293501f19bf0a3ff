/*
 * Defines the loaders for the built-in node classes and the library that finds them by class key.
 * A loader is mostly a table, filled in its constructor, that pairs a property name with a parser
 * and a setter. Its createNode makes the node, and the setters then cast that node without a
 * check, so both must agree on the class. Since the base constructor runs first, a subclass that
 * declares a name again replaces the inherited handler.
 */
#include "libraries/stage/reader/LoaderLibrary.hpp"

#include "libraries/stage/reader/SpriteLoader.hpp"
#include "libraries/stage/scene/ClippingNode.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "libraries/stage/scene/Label.hpp"
#include "libraries/stage/scene/NineSlice.hpp"
#include "libraries/stage/widgets/ControlButton.hpp"
#include "libraries/stage/widgets/ScrollView.hpp"

namespace stage {
namespace {

// Adds insets to what SpriteLoader handles, and makes a NineSlice so that setInsets finds the type
// it needs.
struct NineSliceLoader : SpriteLoader {
    NineSliceLoader() { handle("insets", insets, &NineSlice::setInsets); }

    Node* createNode(Node*, SceneReader&) override { return NineSlice::create(); }

    // One number stands for all four sides: 8 gives 8, 8, 8, 8. Two or three numbers are rejected,
    // as is an empty list.
    static Insets insets(const Property& property) {
        auto sides = kind::numbers(property);
        if (sides.size() == 1) {
            // The braces make a copy, so the fill value does not refer into the vector while it
            // grows.
            sides.resize(4, float{sides[0]});
        }
        if (sides.size() != 4) {
            // The indexing below relies on reject not returning.
            property.reject("one number, or four: left, top, right, bottom");
        }
        return {sides[0], sides[1], sides[2], sides[3]};
    }
};

struct LabelLoader : NodeLoader {
    LabelLoader() {
        handleTint();
        handle("string", kind::text, &Label::setText);
        handle("fontName", kind::text, &Label::setFontName);
        handle("fontSize", kind::number, &Label::setFontSize);
        handle("textColor", kind::color, &Label::setTextColor);
        // Replaces the base's "size", so the value sets the text box through setBox and not the
        // content size directly.
        handle("size", kind::size, &Label::setBox);
        handle("textHorizontalAlignment", kind::horizontalAlignment, &Label::setHorizontalAlignment);
        handle("textVerticalAlignment", kind::verticalAlignment, &Label::setVerticalAlignment);
    }

    Node* createNode(Node*, SceneReader&) override { return Label::create(); }
};

struct ColorLayerLoader : NodeLoader {
    ColorLayerLoader() { handleTint(); }

    Node* createNode(Node*, SceneReader&) override { return ColorLayer::create(Color::Black); }
};

/// The stencil is a picture, or else a plain rectangle, stretched over the node.
struct ClippingLoader : NodeLoader {
    // Both handlers set the node's content size, so the order of the properties counts. With a 64
    // by 64 picture, "stencil" and then "size" 200 by 100 leaves both at 200 by 100; the other way
    // round, the node ends at 64 by 64.
    ClippingLoader() {
        handleAs<ClippingNode>("size", kind::size, [](ClippingNode& clip, Size size) {
            clip.setContentSize(size);
            clip.stencil()->setContentSize(size);
        });
        handleAs<ClippingNode>("stencil", kind::spriteFrame, [](ClippingNode& clip, SpriteFrame* frame) {
            auto* stencil = Sprite::create();
            stencil->setFrame(frame);
            // Puts the picture's corner, not its middle, at the node's origin, so that it covers
            // the node's area.
            stencil->setAnchor({0, 0});
            clip.setStencil(stencil);
            clip.setContentSize(stencil->contentSize());
        });
    }

    Node* createNode(Node*, SceneReader&) override {
        // A stencil is there from the start, so the "size" handler can use it even when the file
        // names no picture.
        return ClippingNode::create(ColorLayer::create(Color::White, {}));
    }
};

struct ScrollViewLoader : NodeLoader {
    ScrollViewLoader() {
        handle("innerSize", kind::size, &ScrollView::setInnerSize);
        handle("direction", direction, &ScrollView::setDirection);
        handle("bounce", kind::check, &ScrollView::setBounce);
    }

    Node* createNode(Node*, SceneReader&) override { return ScrollView::create(); }

    static ScrollView::Direction direction(const Property& property) {
        // The number from labelled becomes the enumerator as it is, so the labels must stand in
        // the order of Direction.
        return ScrollView::Direction{kind::labelled(property, {"vertical", "horizontal"})};
    }
};

struct ControlButtonLoader : NodeLoader {
    ControlButtonLoader() {
        handleTint();
        handle("enabled", kind::check, &Widget::setEnabled);
        handleFrame("normalFrame", ControlState::Normal);
        handleFrame("highlightedFrame", ControlState::Highlighted);
        handleFrame("disabledFrame", ControlState::Disabled);
        handleFrame("selectedFrame", ControlState::Selected);
        // Takes the whole property instead of a parsed value, because binding needs the node and
        // the root as well.
        handle("controlBlock", bind);
    }

    Node* createNode(Node*, SceneReader&) override { return ControlButton::create(); }

    // Lets one setter serve four properties: each handler carries its own state, so
    // "disabledFrame" changes only the frame for Disabled.
    void handleFrame(std::string_view name, ControlState state) {
        handleAs<ControlButton>(name, kind::spriteFrame, [state](ControlButton& button, SpriteFrame* frame) {
            button.setBackgroundFrame(state, frame);
        });
    }

    // Without a handler nothing is bound. Otherwise the root becomes the object on which the
    // handler runs, and the control supplies the remaining arguments. Only the root's address is
    // stored, so the root must outlive the events of the button.
    static void bind(const Property& property) {
        if (const auto block = kind::controlBlock(property); block.handler) {
            static_cast<Control&>(property.node)
                .addHandler(block.event, std::bind_front(block.handler, &property.root));
        }
    }
};

} // namespace

// Each call makes new loaders, so values that a loader stores between properties are not shared
// between libraries.
LoaderLibrary LoaderLibrary::withDefaults() {
    LoaderLibrary library;
    library.add("Node", NodeLoader::create())
        .add("Sprite", SpriteLoader::create())
        .add("NineSlice", make<NineSliceLoader>())
        .add("Label", make<LabelLoader>())
        .add("ColorLayer", make<ColorLayerLoader>())
        .add("ClippingNode", make<ClippingLoader>())
        .add("ScrollView", make<ScrollViewLoader>())
        .add("ControlButton", make<ControlButtonLoader>());
    return library;
}

LoaderLibrary& LoaderLibrary::shared() {
    // Built on first use; loaders added later stay for every further reading that uses this
    // library.
    static LoaderLibrary library = withDefaults();
    return library;
}

LoaderLibrary& LoaderLibrary::add(std::string_view classKey, NodeLoader* loader) {
    loaders_.insert_or_assign(std::string{classKey}, loader);
    return *this;
}

NodeLoader* LoaderLibrary::find(std::string_view classKey) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = loaders_.find(classKey);
    return found == loaders_.end() ? nullptr : found->second.get();
}

void LoaderLibrary::endReading() const {
    // Reaches loaders that made no node in this reading too; one added under two keys is told
    // twice.
    for (const auto& [classKey, loader] : loaders_) {
        loader->onReadingEnded();
    }
}

} // namespace stage
