// Where the cards of a row stand, and how they get there.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "libraries/jw-library/JWNodeUtils.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/base/Log.hpp"

namespace vesko {

// The comparator is built on the first call and then kept, so the returned reference stays valid
// for later callers.
const CardSpriteCollection::CardComparator& CardSpriteCollection::getDefaultCardComparator() {
    static const CardComparator comparator = std::less<Card>{};
    return comparator;
}

// Each place belongs to the sprite at the same index, so sorting comes before the places are
// handed out. With a duration of 0 the cards stand in their places on return; otherwise they move
// and turn there together from wherever they are now.
void CardSpriteCollection::rearrange(float duration, const CardComparator& comparator, bool sort) {
    if (cardSprites_.empty()) {
        return;
    }
    if (cardSprites_.size() > 1) {
        if (sort) {
            std::ranges::sort(cardSprites_, comparator, &CardSprite::getCard);
        }
        stackInOrder();
    }

    const std::vector<Place> places = computePlaces();
    const stage::Point offset = computeAnchorOffset(places);
    for (std::size_t i = 0; i < places.size(); ++i) {
        CardSprite* sprite = cardSprites_[i];
        const auto [position, rotation] = places[i];
        // An older move that was still running would go on pulling the card away from its new
        // place. A hop of the wave that is cut short does no harm, since the new place is
        // absolute.
        sprite->stopAllActions();
        if (duration == 0) {
            sprite->setPosition(position + offset);
            sprite->setRotation(rotation);
        } else {
            sprite->runAction(
                stage::spawn({stage::moveTo(duration, position + offset), stage::rotateTo(duration, rotation)}));
        }
    }
}

std::vector<CardSpriteCollection::Place> CardSpriteCollection::computePlaces() const {
    // The row must not be empty: there would be no front card to measure, and the unsigned size
    // less one would wrap round. rearrange returns early for that case.
    const float cardWidth = cardSprites_.front()->contentSize().width;
    const auto gaps = static_cast<float>(cardSprites_.size() - 1);
    // A lone card is handled apart because the step below divides by the number of gaps. It lies
    // flat even when a radius is set.
    if (gaps == 0) {
        return {{.position = {rightAligned_ ? -cardWidth / 2 : 0, 0}}};
    }

    // Cards stand maxDelta_ apart until the row would outgrow maxWidth_, then they close up. With
    // cards 100 wide, a maxWidth_ of 400 and a maxDelta_ of 30, five cards keep 30 (300 / 4 is
    // 75), while thirteen get 300 / 12 = 25 and fill exactly 400.
    const float step = std::min(maxDelta_, (maxWidth_ - cardWidth) / gaps);
    const float extent = step * gaps + cardWidth;
    std::vector<Place> places;
    for (std::size_t i = 0; i < cardSprites_.size(); ++i) {
        // Counts from the middle of the row, so three cards get -1, 0 and 1 steps, and four get
        // -1.5 to 1.5.
        const float fromMiddle = (static_cast<float>(i) - gaps / 2) * step;
        if (radius_) {
            // The step is used as a length along the arc, so dividing by the radius gives radians:
            // 30 on a radius of 600 is 0.05, or about 2.9 degrees of turn. The middle of the fan
            // is at angle 0, straight above the circle's centre. Right alignment plays no part
            // here.
            const float angle = fromMiddle / *radius_;
            places.push_back(
                {stage::Point{std::sin(angle), std::cos(angle)} * *radius_, angle * 180 / std::numbers::pi_v<float>});
        } else {
            places.push_back({.position = {rightAligned_ ? fromMiddle - extent / 2 : fromMiddle, 0}});
        }
    }
    return places;
}

/// Measures the row with the cards tried in their places, and puts them back.
stage::Point CardSpriteCollection::computeAnchorOffset(const std::vector<Place>& places) {
    // Each call exchanges the sprites' places with the stored ones, so the second call undoes the
    // first. The calls must stay paired, or an animated rearrangement would start from the trial
    // places instead of from where the cards were.
    auto swapPlaces = [this, others = places]() mutable {
        for (std::size_t i = 0; i < others.size(); ++i) {
            CardSprite* sprite = cardSprites_[i];
            const Place next = std::exchange(others[i], {sprite->position(), sprite->rotation()});
            sprite->setPosition(next.position);
            sprite->setRotation(next.rotation);
        }
    };
    swapPlaces();
    const stage::Size extent = jw::getCascadeContentSize(this, std::numeric_limits<std::size_t>::max()).size;
    swapPlaces();
    // The offset is the distance from the node's anchor to its middle, scaled by the measured
    // size. It is nothing when the anchor is the middle.
    return extent.at(stage::Middle - anchor());
}

void CardSpriteCollection::stackInOrder() {
    int zOrder = 0;
    for (CardSprite* sprite : cardSprites_) {
        sprite->setZOrder(zOrder++);
    }
}

// Sets x alone, always maxDelta_ apart, without squeezing the row into maxWidth_. Right-aligned,
// the last card stands at 0 and five cards start at -4 steps; otherwise the first card stands at
// 0.
void CardSpriteCollection::rearrangeX(bool rightAligned) {
    float place = rightAligned ? 1 - static_cast<float>(cardSprites_.size()) : 0;
    for (CardSprite* sprite : cardSprites_) {
        sprite->setPositionX(place++ * maxDelta_);
    }
    stackInOrder();
}

void CardSpriteCollection::rearrangeByCollection(const engine::StaticVector<Card, 4>& order) {
    // Sprites are compared by where their card is found in the order. A card that is not listed
    // yields the end iterator and so goes last, and the stable sort keeps such cards in their
    // present sequence.
    std::ranges::stable_sort(cardSprites_, {},
                             [&](const CardSprite* sprite) { return std::ranges::find(order, sprite->getCard()); });
    rearrangeX(false);
}

void CardSpriteCollection::arrangeCard(CardSprite* sprite, CardSprite* before) {
    if (std::erase(cardSprites_, sprite) != 0) {
        // The target is looked up after the erasure, which would have invalidated an earlier
        // iterator. If it is not in the row, the sprite goes to the end.
        cardSprites_.insert(std::ranges::find(cardSprites_, before), sprite);
    }
    // Sorting is off, as it would undo the order just made by hand.
    rearrange(0, getDefaultCardComparator(), false);
}

void CardSpriteCollection::sort(SortOrder) {
    stage::logDebug("current collection {} ", engine::getDescription(collection_));
    // The copy holds the cards to add back, whatever the removal does to collection_.
    const CardCollection cards = collection_;
    removeCollection(cards);
    addCollection(cards);
    rearrange(0.5f);
}

void CardSpriteCollection::playWavingAnimation() {
    const auto hop = [](float rise) { return stage::easeBackIn(stage::moveBy(0.1f, {0, rise})); };
    float place = 0;
    for (CardSprite* sprite : cardSprites_) {
        // Each card sets off 0.05 seconds after its neighbour, so the third starts as the first
        // reaches its top. The rise and fall of 20 cancel out, and the card ends where it began.
        sprite->runAction(stage::sequence({stage::delay(0.05f * place++), hop(20), stage::delay(0.01f), hop(-20)}));
    }
}

} // namespace vesko
