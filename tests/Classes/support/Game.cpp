/*
 * Starts, drives and ends the whole game inside a test. A launch registers recorded analytics,
 * installs the host, initializes the library and runs the application's own start-up; quitting
 * ends the scenes first, then the services and the data. Input helpers send taps or the back key
 * and then step frames until the game is calm, so a caller can inspect the result at once.
 */
#include "tests/Classes/support/Game.hpp"

#include "Classes/LibraryEntry.hpp"
#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/CoverWindow.hpp"
#include "Classes/services/ServiceLocator.hpp"
#include "desktop/Host.hpp"
#include "libraries/jw-library/JWDialogManager.hpp"
#include "libraries/stage/host/Application.hpp"
#include "libraries/stage/host/PluginBridge.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "tests/Classes/support/Installation.hpp"

namespace support {
namespace {

using vesko::ServiceLocator;

stage::Scene* createBackdrop() {
    stage::Scene* scene = stage::Scene::create();
    stage::Sprite* cloth = stage::Sprite::createWithFile("background-0.jpg");
    cloth->setNormalizedPosition(stage::Middle);
    vesko::coverWindow(*cloth);
    // The order of -1 puts the cloth behind whatever a test adds at the default order.
    scene->addChild(cloth, -1);
    return scene;
}

} // namespace

Game::Game(WindowSize window, FirstScene first) : Harness{window} {
    launch(first);
}

Game::~Game() {
    // The game's data must be reset while the host is still installed, so the host goes last.
    quit();
    forgetHost();
}

void Game::restart(WindowSize window, FirstScene first) {
    quit();
    openWindow(window);
    launch(first);
}

void Game::launch(FirstScene first) {
    fillOnlyScreenshots();
    auto analytics = std::make_unique<AnalyticsRecorder>();
    // The locator takes ownership on the next line, so this plain pointer is valid until quit()
    // deregisters the analytics. The next launch sets it anew.
    analytics_ = analytics.get();
    ServiceLocator::registerAnalytics(std::move(analytics));

    desktop::installHost(settings_, "0123456789abcdef0123456789abcdef");
    // This must follow installHost(), whose own ads plug-in it replaces, and come before the
    // library starts. An empty factory leaves the desktop's plug-in in place.
    if (adsPlugin_) {
        stage::PluginBridge::instance().define("AdsAdmob", adsPlugin_);
    }
    vesko::initializeLibrary();
    stage::check(stage::Application::current()->didLaunch());
    if (first == FirstScene::Backdrop) {
        director().runScene(createBackdrop());
    }
    step(0);
}

void Game::quit() {
    shutDown();
    ServiceLocator::deregisterAds();
    ServiceLocator::deregisterAudio();
    ServiceLocator::deregisterAnalytics();
    vesko::AppRateManager::getInstance()->reset();
    quitGameData();
    sounds().stopMusic();
}

void Game::settle() {
    // A call that a scene puts off until its next frame may open a dialog, so one calm frame is not enough.
    int calmFrames = 0;
    // A busy frame sets the count back to zero, so it takes three calm frames in a row: calm,
    // calm, busy, calm, calm, calm ends at the sixth. The check fails if the game does not come to
    // rest.
    stage::check(advanceUntil([&] {
        const bool busy =
            director().isFading() || jw::dialog::DialogManager::getInstance()->getCurrentTree()->isLocked();
        calmFrames = busy ? 0 : calmFrames + 1;
        return calmFrames > 2;
    }));
}

void Game::click(const stage::Node* node) {
    tap(node);
    settle();
}

void Game::clickInOneFrame(std::initializer_list<const stage::Node*> nodes) {
    // All positions are read before the frame runs, so no tap can move a later target. Both phases
    // of every tap go into one step, which lets a test press twice before the game has had a frame
    // to react.
    std::vector<stage::InputEvent> input;
    for (const stage::Node* node : nodes) {
        const stage::Point middle = node->worldBoundingBox().center();
        input.emplace_back(stage::TouchInput{stage::TouchPhase::Began, middle});
        input.emplace_back(stage::TouchInput{stage::TouchPhase::Ended, middle});
    }
    director().step(FrameTime, input);
    settle();
}

void Game::back() {
    pressBack();
    settle();
}

void Game::setLanguage(vesko::Language language) {
    vesko::LanguageSwitcher::getInstance()->changeLanguage(language);
}

std::string Game::text(const std::string& key, const std::vector<std::string>& arguments) {
    const auto* switcher = vesko::LanguageSwitcher::getInstance();
    return switcher->getText(switcher->getCurrentLanguage(), key, arguments);
}

long Game::money() {
    return jw::get<vesko::MoneyData>(0);
}

void Game::setMoney(long chips) {
    // The value comes first and the index second, unlike in the getter above, where the 0 is the
    // index.
    jw::set<vesko::MoneyData>(chips, 0);
}

FakeAds& Game::fakeAds() {
    auto ads = std::make_unique<FakeAds>();
    // The reference is taken before ownership moves to the locator, and it is valid only while the
    // locator keeps this object.
    FakeAds& registered = *ads;
    ServiceLocator::registerAdsAdmob(std::move(ads));
    return registered;
}

} // namespace support
