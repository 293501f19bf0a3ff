/*
 * Plays the dealing of the cards as one long timed sequence on this node. dealCards works out
 * beforehand who gets which card, and turns each into a delayed call of flyCard. Each flight ends
 * by telling all players which seat got the card, and the sequence ends by telling them that the
 * deal is finished and then calling the caller's callback. The players are told of the start
 * before any card leaves.
 */
#include "Classes/interfaces/game-scene/nodes/PlayCardContainer.hpp"

#include <algorithm>

#include "Classes/adapter/CardPlayer.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSprite.hpp"
#include "Classes/services/ServiceLocator.hpp"
#include "libraries/stage/actions/Actions.hpp"

namespace vesko {
namespace {

constexpr float CardScale = 0.6f;
/// Each card flies beneath the one before it.
constexpr int FirstCardZOrder = 100;
/// The least time from the last card's leaving to the end of the deal.
constexpr float FinalWait = 1;

} // namespace

void PlayCardContainer::dealCards(const std::function<void()>& done, unsigned firstSeat, const Hands& hands,
                                  float duration, float interval) {
    verify();
    orderPlayersFrom(firstSeat);
    notify(&CardPlayer::onDealingCardStarted);

    std::vector<stage::Action*> steps;
    // A working copy, from which each card is taken as its flight is planned.
    Hands left = hands;
    for (int dealt = 0; !players_.empty(); ++dealt) {
        // With four players, card 5 goes to players_[1] as that player's second card.
        const CardPlayer* receiver = players_[static_cast<std::size_t>(dealt) % players_.size()];
        CardCollection& hand = left.at(receiver->getPlayerIndex());
        if (hand.empty()) {
            break;
        }
        const Card card = hand.lowest();
        hand.remove(card);
        // The pause goes before each card but the first, so n cards take n - 1 intervals to leave.
        if (dealt > 0) {
            steps.push_back(stage::delay(interval));
        }
        // The call runs long after this method has returned, so card, number and duration are
        // captured by value. Only the player is held by pointer, and must outlive the deal.
        steps.push_back(stage::call([=, this] { flyCard(*receiver, card, duration, FirstCardZOrder - dealt); }));
    }

    // The card back for the pack is created while the sequence is being built, so it lies there
    // from the start and goes once the last card has left. With a duration of 0.5 and an interval
    // of 0.1, the wait after that is the floor of 1 second.
    runAction(stage::sequence({
        stage::sequence(steps),
        stage::targeted(addCardBack(0), stage::removeSelf()),
        stage::delay(std::max(duration - interval, FinalWait)),
        stage::call([this] { notify(&CardPlayer::onDealingCardFinished); }),
        stage::call(done),
    }));
}

// Sorts by seat and then turns the list: seats 0, 1, 2, 3 with a first seat of 2 become 2, 3, 0,
// 1. If no player has that seat, the sorted order stands.
void PlayCardContainer::orderPlayersFrom(unsigned firstSeat) {
    std::ranges::stable_sort(players_, {}, &CardPlayer::getPlayerIndex);
    std::ranges::rotate(players_, std::ranges::find(players_, firstSeat, &CardPlayer::getPlayerIndex));
}

CardSprite* PlayCardContainer::addCardBack(int zOrder) {
    CardSprite* sprite = CardSprite::getSprite();
    sprite->setScale(CardScale);
    addChild(sprite, zOrder);
    return sprite;
}

void PlayCardContainer::flyCard(const CardPlayer& receiver, Card card, float duration, int zOrder) {
    CardSprite* sprite = addCardBack(zOrder);
    // The sprite leaves the scene before it is recycled, so that it is not still a child here when
    // it is handed out again. The seat is copied, so landing does not need the player object.
    const auto land = [this, sprite, card, seat = receiver.getPlayerIndex()] {
        notify([&](CardPlayer* player) { player->onCardDealt(seat, card); });
        sprite->removeFromParent();
        CardSprite::recycleSprite(sprite);
    };
    // The card stays opaque for 0.8 of the flight and fades over the rest, so at a duration of 0.5
    // it fades in the last 0.1 seconds. Its goal is fixed when it takes off and does not follow a
    // seat that moves later.
    sprite->runAction(stage::sequence({
        stage::spawn({
            stage::call([] { ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ChiaBai); }),
            stage::sequence({stage::delay(0.8f * duration), stage::fadeOut(0.2f * duration)}),
            stage::moveTo(duration, toNodeSpace(receiver.getDealingPosition())),
            stage::rotateBy(duration, 360),
        }),
        stage::call(land),
    }));
}

} // namespace vesko
