/*
 * Animates a fan of card backs that opens and closes in an endless cycle. The sprites are made
 * once at init, and each entry to the stage starts the cycle afresh under a tag, by which an
 * earlier cycle can be found and stopped.
 */
#include "Classes/interfaces/home-scene/layer/SlotNode.hpp"

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace vesko {
namespace {

constexpr float DegreesPerCard = 7.5f;
constexpr float DegreesPerSecond = 200;
constexpr float HoldSeconds = 2;
constexpr int CycleTag = 1;

} // namespace

bool SlotNode::init() {
    if (!Widget::init()) {
        return false;
    }
    for (stage::Sprite*& card : cards_) {
        card = stage::Sprite::create();
        card->setFrameName("card-back.png");
        card->setAnchor({0, 0});
        addChild(card);
    }
    return true;
}

void SlotNode::onEnter() {
    Widget::onEnter();
    // It may have left the stage without clean-up, and so still have its last cycle.
    stopAction(actionByTag(CycleTag));
    stage::Action* cycle = stage::sequence({
        stage::call([this] { setOpen(true); }),
        stage::delay(HoldSeconds),
        stage::call([this] { setOpen(false); }),
        stage::delay(HoldSeconds),
    });
    runAction(stage::repeatForever(cycle))->setTag(CycleTag);
}

// Each card's time is its angle divided by one common speed, so the cards sweep together and drop
// out one by one. The sixth turns 5 × 7.5 = 37.5 degrees in about 0.19 seconds; the first stays at
// 0. Closing takes the same times.
void SlotNode::setOpen(bool open) {
    float angle = 0;
    for (stage::Sprite* card : cards_) {
        card->runAction(stage::rotateTo(angle / DegreesPerSecond, open ? angle : 0));
        angle += DegreesPerCard;
    }
}

} // namespace vesko
