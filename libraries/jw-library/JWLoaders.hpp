#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "libraries/jw-library/JWButton.hpp"
#include "libraries/jw-library/JWGenericLoader.hpp"
#include "libraries/stage/widgets/Layout.hpp"
#include "libraries/stage/widgets/Text.hpp"

// The scene-file loaders of the widgets; `docs/scene-files.md` lists their properties. One loader serves every node of
// its class key in a reading, so what it stores for one node is still there for the next.

namespace jw {

/// A plain node with its colour, opacity and z-order.
class NodeV3Loader : public stage::NodeLoader {
public:
    static NodeV3Loader* loader() { return stage::make<NodeV3Loader>(); }
    NodeV3Loader();

private:
    bool zOrderOverridden_ = false;
};

class UiWidgetLoader : public NodeV3Loader {
public:
    using Product = stage::Widget;
    static constexpr std::string_view ClassKey = "Widget";

    static UiWidgetLoader* loader() { return stage::make<UiWidgetLoader>(); }
    UiWidgetLoader();

    stage::Node* createNode(stage::Node*, stage::SceneReader&) override { return Product::create(); }
    /// Drops a callback that no widget of the file claimed, which would bind the next file's first unknown "block" to a
    /// screen that may be gone.
    void onReadingEnded() override;
};

class UiTextLoader : public UiWidgetLoader {
public:
    using Product = stage::Text;
    static constexpr std::string_view ClassKey = "Text";

    static UiTextLoader* loader() { return stage::make<UiTextLoader>(); }
    UiTextLoader();

    stage::Node* createNode(stage::Node*, stage::SceneReader&) override { return Product::create(); }

private:
    /// What is gathered for a shadow or an outline until its last property applies it.
    struct Effect {
        bool enabled = false;
        std::uint8_t opacity = 0;
        stage::Color color = stage::Color::Black;
    };

    Effect shadow_;
    stage::Point shadowOffset_;
    Effect outline_;
};

class UiLayoutLoader : public UiWidgetLoader {
public:
    using Product = stage::Layout;
    static constexpr std::string_view ClassKey = "Layout";

    static UiLayoutLoader* loader() { return stage::make<UiLayoutLoader>(); }
    UiLayoutLoader();

    /// Its background is solid.
    stage::Node* createNode(stage::Node*, stage::SceneReader&) override;
};

class UiButtonLoader : public UiWidgetLoader {
public:
    using Product = stage::Button;
    static constexpr std::string_view ClassKey = "Button";

    static UiButtonLoader* loader() { return stage::make<UiButtonLoader>(); }
    UiButtonLoader();

    stage::Node* createNode(stage::Node*, stage::SceneReader&) override { return Product::create(); }

private:
    void handleSpriteFrame(std::string_view switchName, std::string_view name, stage::PressState state);
    void readSpriteFrame(const stage::Property& property);

    /// One for all three states: the last of their switches decides.
    bool spriteFrameEnabled_ = false;
    std::string textureName_;
    stage::TextureSource textureSource_ = stage::TextureSource::File;
};

class ButtonLoader : public UiButtonLoader {
public:
    using Product = detail::ButtonEx;

    static ButtonLoader* loader() { return stage::make<ButtonLoader>(); }
    ButtonLoader();

    stage::Node* createNode(stage::Node*, stage::SceneReader&) override { return Product::create(); }
};

} // namespace jw
