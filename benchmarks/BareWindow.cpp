// A window of one colour and nothing else: what any program on the 2D layer costs before it does anything. The
// footprint of the game is measured against it.
//
// Usage: vesko-bare-window WIDTHxHEIGHT

#include <charconv>
#include <cstdio>
#include <string_view>

#include "libraries/stage/host/Application.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "libraries/stage/scene/Scene.hpp"

namespace {

class BareWindow : public stage::Application {
public:
    bool didLaunch() override {
        stage::Scene* scene = stage::Scene::create();
        // Not black, so that the first frame can be told from an empty window.
        scene->addChild(stage::ColorLayer::create(stage::Color::rgb(0x1C7A5F)));
        stage::Director::instance().runScene(scene);
        return true;
    }
    void didEnterBackground() override {}
    void willEnterForeground() override {}
};

bool parseSize(std::string_view text, stage::ViewOptions& options) {
    const auto [afterWidth, widthError] = std::from_chars(text.begin(), text.end(), options.width);
    if (widthError != std::errc{} || afterWidth == text.end() || *afterWidth != 'x') {
        return false;
    }
    const auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, text.end(), options.height);
    return heightError == std::errc{} && afterHeight == text.end();
}

} // namespace

int main(int count, char** arguments) {
    stage::ViewOptions options{.title = "Bare window"};
    if (count != 2 || !parseSize(arguments[1], options)) {
        std::fputs("Usage: vesko-bare-window WIDTHxHEIGHT\n", stderr);
        return 2;
    }
    BareWindow window;
    return window.run(options) ? 0 : 1;
}
