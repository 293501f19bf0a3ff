// The cards of a row and their selection. CardSpriteCollectionLayout.cpp puts them in their places.

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "libraries/stage/scene/Director.hpp"

namespace vesko {

bool CardSpriteCollection::init() {
    if (!Node::init()) {
        return false;
    }
    maxWidth_ = maxDelta_ = stage::Director::instance().windowSize().width;
    addTouchListener();
    return true;
}

void CardSpriteCollection::addCard(const Card& card, CardState state) {
    CardSprite* sprite = CardSprite::getSprite();
    sprite->setCard(card);
    sprite->setState(state);
    // The sprite gets its parent here, before another is asked for. The vector holds plain
    // pointers and would not keep it from the pool.
    addCardSprite(sprite);
    collection_.add(card);
}

void CardSpriteCollection::addCollection(CardCollection cards) {
    for (const Card card : cards) {
        addCard(card);
    }
}

void CardSpriteCollection::removeCard(const Card& card) {
    // The sprite is looked up first, so a card without one leaves the collection untouched.
    if (CardSprite* sprite = getCard(card)) {
        collection_.remove(card);
        removeCardSprite(sprite);
    }
}

void CardSpriteCollection::removeCollection(CardCollection cards) {
    for (const Card card : cards) {
        removeCard(card);
    }
}

void CardSpriteCollection::removeAllCards() {
    // The pool finds out by itself that these sprites are free.
    removeAllChildren();
    cardSprites_.clear();
    collection_ = {};
}

void CardSpriteCollection::setCardCollection(CardCollection cards) {
    // Going from 3, 5, 7 to 5, 7, 9 removes the 3 and then adds the 9 at the end, while 5 and 7
    // keep sprite, state and place. The second difference is taken after the removal, when the
    // collection holds just 5 and 7.
    removeCollection(collection_ - cards);
    addCollection(cards - collection_);
}

void CardSpriteCollection::addCardSprite(CardSprite* sprite) {
    addChild(sprite);
    cardSprites_.push_back(sprite);
}

void CardSpriteCollection::removeCardSprite(CardSprite* sprite) {
    // Keeps the sprite alive once the parent has let go of it, so that it can still be handed to
    // the pool.
    const stage::Ref<CardSprite> held = sprite;
    std::erase(cardSprites_, sprite);
    removeChild(sprite, false);
    CardSprite::recycleSprite(sprite);
}

CardSprite* CardSpriteCollection::getCard(const Card& card) const {
    const auto found = std::ranges::find(cardSprites_, card, &CardSprite::getCard);
    return found == cardSprites_.end() ? nullptr : *found;
}

// Searches from the back, so where the second and third cards overlap, the third is the one found.
CardSprite* CardSpriteCollection::getCardAt(stage::Point world) const {
    const auto found = std::find_if(cardSprites_.rbegin(), cardSprites_.rend(),
                                    [=](const CardSprite* sprite) { return sprite->containsWorldPoint(world); });
    return found == cardSprites_.rend() ? nullptr : *found;
}

void CardSpriteCollection::setTopCard(const Card& card) {
    // With five cards the chosen one gets z-order 6. An empty row makes at(0) throw.
    CardSprite* sprite = getCard(card);
    (sprite ? sprite : cardSprites_.at(0))->setZOrder(static_cast<int>(cardSprites_.size()) + 1);
}

void CardSpriteCollection::setCardSelected(CardSprite* sprite, bool selected) {
    sprite->setSelected(selected);
    // The sprite has already changed when the callback runs, so the callback can ask the row for
    // its current selection. It is called even if the card was already in that state.
    if (cardSelectionCallback_) {
        cardSelectionCallback_(sprite, selected);
    }
}

CardCollection CardSpriteCollection::getSelectedCardCollection() const {
    CardCollection cards;
    // Built from the sprites rather than from collection_, so a sprite added through addCardSprite
    // counts as well.
    for (const CardSprite* sprite : getSelectedCardSprites()) {
        cards.add(sprite->getCard());
    }
    return cards;
}

std::vector<CardSprite*> CardSpriteCollection::getSelectedCardSprites() const {
    std::vector<CardSprite*> selected;
    // Copying keeps the order of the row, whatever order the cards were picked in.
    std::ranges::copy_if(cardSprites_, std::back_inserter(selected), &CardSprite::isSelected);
    return selected;
}

void CardSpriteCollection::addTouchListener() {
    touchListener_ = stage::TouchListener::create();
    touchListener_->swallows = true;
    touchListener_->setEnabled(false);
    touchListener_->onBegan = std::bind_front(&CardSpriteCollection::onTouchBegan, this);
    touchListener_->onMoved = std::bind_front(&CardSpriteCollection::onTouchMoved, this);
    touchListener_->onEnded = std::bind_front(&CardSpriteCollection::onTouchEnded, this);
    touchListener_->onCancelled = std::bind_front(&CardSpriteCollection::onTouchCancelled, this);
    stage::Director::instance().events().addListener(touchListener_, this);
}

bool CardSpriteCollection::onTouchBegan(const stage::Touch& touch, stage::Event&) {
    // Not `isVisible`: the cards of a hidden panel must not be picked unseen.
    if (!isVisibleInTree()) {
        return false;
    }
    CardSprite* sprite = getCardAt(touch.location);
    // Forgets the card of the previous touch. Without this, tapping the same card twice would
    // toggle it only once, since touchCard skips the card it remembers.
    touchedCard_.reset();
    touchCard(sprite);
    return sprite != nullptr;
}

void CardSpriteCollection::onTouchMoved(const stage::Touch& touch, stage::Event&) {
    constexpr float Epsilon = std::numeric_limits<float>::epsilon();
    const stage::Point delta = touch.delta();
    // Visibility is tested again because the row may be hidden in the middle of a swipe. Moves
    // with practically no distance on both axes are dropped.
    if (isVisibleInTree() && std::max(std::abs(delta.x), std::abs(delta.y)) >= Epsilon) {
        touchCard(getCardAt(touch.location));
    }
}

// Toggles a card once for each time the finger enters it. Resting on the 5 toggles it once;
// sliding from 5 to 6 and back toggles 5 twice and 6 once, so only 6 ends up changed. A gap
// between cards clears the memory, so coming back to the same card toggles it again.
void CardSpriteCollection::touchCard(CardSprite* sprite) {
    if (!sprite) {
        touchedCard_.reset();
    } else if (touchedCard_ != sprite->getCard()) {
        touchedCard_ = sprite->getCard();
        setCardSelected(sprite, !sprite->isSelected());
    }
}

} // namespace vesko
