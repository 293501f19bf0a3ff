/*
 * Shows one hand as a row of cards and passes its two button presses on to whoever set the
 * callbacks. The row itself is the only record of the hand: adding and removing read it, work out
 * the new set and lay it out again through `setCollection`.
 */
#include "Classes/interfaces/debug-scene/PlayerInfo.hpp"

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/widgets/Button.hpp"

namespace vesko {
namespace {

constexpr float SelectionLift = 15;

} // namespace

void PlayerInfo::bindMembers(MemberBinder& members) {
    members.bind("addButton", addButton_)
        .bind("removeButton", removeButton_)
        .bind("cardSpriteCollection", cardSpriteCollection_);
}

void PlayerInfo::bindHandlers(HandlerBinder& handlers) {
    handlers.bindSilent("PlayerInfo::onAddButtonPressed", &PlayerInfo::onAddButtonPressed)
        .bindSilent("PlayerInfo::onRemoveButtonPressed", &PlayerInfo::onRemoveButtonPressed);
}

void PlayerInfo::onNodeLoaded() {
    cardSpriteCollection_->setMaxDelta(20);
    cardSpriteCollection_->setMaxWidth(300);
    cardSpriteCollection_->rightAligned_ = true;
    cardSpriteCollection_->setTouchEnabled(true);
    cardSpriteCollection_->setCardSelectionCallback([](CardSprite* sprite, bool selected) {
        // The move is relative, so each lift by 15 needs its matching drop by 15 to bring the card
        // back to its place.
        sprite->runAction(stage::moveBy(0.1f, {0, selected ? SelectionLift : -SelectionLift}));
    });
}

void PlayerInfo::setCollection(CardCollection cards, float duration) {
    cardSpriteCollection_->setCardCollection(cards);
    cardSpriteCollection_->rearrange(duration);
}

void PlayerInfo::addCollection(CardCollection cards, float duration) {
    // A union, so a card already held is not doubled: {A, B} with {B, C} added gives {A, B, C}.
    setCollection(getCollection() | cards, duration);
}

bool PlayerInfo::removeCollection(CardCollection cards, float duration) {
    // Cards that the hand does not hold are ignored, and the result is true even then.
    setCollection(getCollection() - cards, duration);
    return true;
}

CardCollection PlayerInfo::getCollection() const {
    return cardSpriteCollection_->getCollection();
}

CardCollection PlayerInfo::getSelectedCollection() const {
    return cardSpriteCollection_->getSelectedCardCollection();
}

void PlayerInfo::onAddButtonPressed() {
    // Calling an empty `std::function` would throw, so a press before the callback is set does
    // nothing.
    if (addCallback_) {
        addCallback_();
    }
}

void PlayerInfo::onRemoveButtonPressed() {
    if (removeCallback_) {
        removeCallback_();
    }
}

} // namespace vesko
