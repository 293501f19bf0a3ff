/*
 * Hangs a debug console on the running scene and takes it down once this screen's enter transition
 * has finished, or on request. The scene holds the console as its child; the widget keeps only a
 * weak reference, which tells whether one is open.
 */
#include "Classes/common/SceneBase.hpp"

#include <limits>

#include "Classes/Money.hpp"
#include "Classes/adapter/Cards.hpp"
#include "Classes/components/DataIds.hpp"
#include "libraries/jw-library/JWConsole.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {

void SceneBase::onEnterTransitionFinished() {
    Widget::onEnterTransitionFinished();
    removeConsole();
}

void SceneBase::addConsole() {
    if (console_.lock()) {
        return;
    }
    const stage::Director& director = stage::Director::instance();
    jw::Console* console = jw::Console::create();
    console->setAnchor({0, 1});
    console->setPosition({0, director.windowSize().height});
    // The largest z-order keeps the console in front of the scene's other children.
    director.runningScene()->addChild(console, std::numeric_limits<int>::max());
    console_ = console;

    auto withAmount = std::make_unique<jw::CommandPool<int>>();
    withAmount->addCommand({"ADD", "MONEY", "%"}, [](int chips) {
        jw::set<MoneyData>(addMoney(jw::get<MoneyData>(HumanSeat), chips), HumanSeat);
    });
    console->addCommandPool(std::make_unique<jw::CommandPool<>>());
    console->addCommandPool(std::move(withAmount));
}

void SceneBase::removeConsole() {
    // The reference is emptied before the removal, so a second call finds nothing to remove.
    if (const auto console = std::exchange(console_, {}).lock()) {
        console->removeFromParent();
    }
}

} // namespace vesko
