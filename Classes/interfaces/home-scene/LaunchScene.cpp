/*
 * Puts up the launch screen and moves on to the home screen. Opening it wraps the node in a scene
 * of its own; init then supplies the background and the logo, and entering starts the clock that
 * opens the home screen. While the screen is up, it also listens for the event that the
 * configuration is done.
 */
#include "Classes/interfaces/home-scene/LaunchScene.hpp"

#include "Classes/WebService.hpp"
#include "Classes/common/CoverWindow.hpp"
#include "Classes/interfaces/home-scene/ConfigReaction.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/host/FatalError.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace vesko {
namespace {

constexpr float ShownSeconds = 2;
constexpr float LogoScale = 1.2f;

} // namespace

void LaunchScene::openScene() {
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(create());
    stage::Director::instance().runScene(scene);
}

bool LaunchScene::init() {
    if (!Node::init()) {
        return false;
    }
    setContentSize(stage::Director::instance().windowSize());

    auto* background = stage::required(stage::Sprite::createWithFile("background-0.jpg"));
    background->setNormalizedPosition(stage::Middle);
    coverWindow(*background);
    addChild(background);

    auto* logo = stage::required(stage::Sprite::createWithFrameName("img-vesko.png"));
    logo->setPosition(contentSize().center());
    logo->setScale(LogoScale);
    addChild(logo);
    return true;
}

void LaunchScene::onEnter() {
    Node::onEnter();
    runAction(stage::sequence({stage::delay(ShownSeconds), stage::call(&HomeScene::openScene)}));
    eventListeners_.add(WebService::ConfigDoneEvent, [](stage::CustomEvent&) { onConfigDone(); });
}

void LaunchScene::onExit() {
    Node::onExit();
    // This pairs with the listener added in onEnter, so entering again would not leave two of them
    // at work.
    eventListeners_.removeAll();
}

} // namespace vesko
