/*
 * Builds the panels from coloured layers and labels in the current language. A full-screen panel
 * ends through a closure that removes it and then calls back: the button and the back key share
 * one, and the video's progress bar has another for running to its end. The panels are returned
 * without a parent, so the caller has to add them to the scene.
 */
#include "desktop/ads/AdPanels.hpp"

#include <string>
#include <utility>

#include "Classes/common/LanguageSwitcher.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "libraries/stage/scene/Label.hpp"

namespace desktop {
namespace {

using stage::Color;
using stage::ColorLayer;
using stage::Node;

constexpr Color Ink = Color::rgb(0x1B1F24);
constexpr Color Slate = Color::rgb(0x39414B);
constexpr Color Ivory = Color::rgb(0xFBF6E9);
constexpr Color Gold = Color::rgb(0xE9C46A);

constexpr stage::Size ButtonSize{64, 28};
constexpr float ButtonMargin = 12;
constexpr stage::Size BarSize{200, 5};

void addCentred(Node* parent, Node* child, stage::Point fraction) {
    child->setAnchor(stage::Middle);
    child->setNormalizedPosition(fraction);
    parent->addChild(child);
}

void addText(Node* parent, const std::string& key, float fontSize, Color color, float height = 0.5f) {
    const auto* texts = vesko::LanguageSwitcher::getInstance();
    auto* label = stage::Label::create(texts->getText(texts->getCurrentLanguage(), key), fontSize);
    label->setTextColor(color);
    addCentred(parent, label, {0.5f, height});
}

/// Takes `panel` away, then calls `then`.
std::function<void()> closing(Node* panel, std::function<void()> then) {
    return [panel, then = std::move(then)] {
        // Removal could destroy the panel together with the listener or action that is running
        // this closure. The reference keeps the panel until `then` has returned.
        const stage::Ref<Node> held = panel;
        panel->removeFromParent();
        then();
    };
}

void takeAllInput(Node* panel, const Node* button, const std::function<void()>& close) {
    auto* touches = stage::TouchListener::create();
    touches->swallows = true;
    // Claiming each touch, together with `swallows`, keeps it from whatever lies beneath.
    touches->onBegan = [](const stage::Touch&, stage::Event&) { return true; };
    touches->onEnded = [=](const stage::Touch& touch, stage::Event&) {
        // Both ends of the touch must lie on the button, so sliding off it cancels.
        if (button->containsWorldPoint(touch.startLocation) && button->containsWorldPoint(touch.location)) {
            close();
        }
    };

    auto* keys = stage::KeyListener::create();
    keys->onPressed = [](stage::Key, stage::Event& event) { event.stopPropagation(); };
    // Closes on release, not on press; otherwise the panel would be gone when the release came,
    // and the game beneath would get it.
    keys->onReleased = [=](stage::Key key, stage::Event& event) {
        event.stopPropagation();
        if (key == stage::Key::Back) {
            close();
        }
    };

    stage::EventDispatcher& events = stage::Director::instance().events();
    events.addListener(touches, panel);
    events.addListener(keys, panel);
}

Node* createFullScreenPanel(const std::string& messageKey, std::function<void()> onClosed) {
    auto* panel = ColorLayer::create(Ink);
    addText(panel, "ad_placeholder_title", 24, Gold, 0.58f);
    addText(panel, messageKey, 13, Ivory, 0.48f);

    auto* button = ColorLayer::create(Slate, ButtonSize);
    button->setName("close");
    button->setAnchor({1, 1});
    // The anchor is the button's top right corner. On a panel of 480 by 320 it lands at (468,
    // 308), so the button spans 404 to 468 across and 280 to 308 up.
    button->setPosition(panel->contentSize().at({1, 1}) - stage::Point{ButtonMargin, ButtonMargin});
    addText(button, "ad_placeholder_close", 13, Ivory);
    panel->addChild(button);

    takeAllInput(panel, button, closing(panel, std::move(onClosed)));
    return panel;
}

} // namespace

Node* createBannerPanel(stage::Size size) {
    auto* panel = ColorLayer::create(Ink, size);
    addText(panel, "ad_placeholder_title", 11, Gold);
    return panel;
}

Node* createInterstitialPanel(std::function<void()> onClosed) {
    return createFullScreenPanel("ad_placeholder_interstitial", std::move(onClosed));
}

Node* createVideoPanel(std::function<void()> onClosedEarly, std::function<void()> onWatched) {
    Node* panel = createFullScreenPanel("ad_placeholder_video", std::move(onClosedEarly));
    auto* track = ColorLayer::create(Slate, BarSize);
    addCentred(panel, track, {0.5f, 0.39f});

    auto* progress = ColorLayer::create(Gold, BarSize);
    progress->setScaleX(0);
    // The bar reaches full width after `VideoSeconds`, then ends the panel as watched. If the
    // button closes the panel first, the bar goes with it and the sequence does not reach its
    // call.
    progress->runAction(
        stage::sequence({stage::scaleTo(VideoSeconds, 1), stage::call(closing(panel, std::move(onWatched)))}));
    track->addChild(progress);
    return panel;
}

} // namespace desktop
