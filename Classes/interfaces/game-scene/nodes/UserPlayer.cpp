// The human's seat and its hand. UserPlayerMoves.cpp has the buttons, and UserPlayerEvents.cpp follows the deal.

#include "Classes/interfaces/game-scene/nodes/UserPlayer.hpp"

#include <algorithm>

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "libraries/stage/widgets/Button.hpp"

namespace vesko {
namespace {

constexpr float LiftSeconds = 0.1f;
// Selecting raises a card by this much and deselecting lowers it by the same, so the two cancel
// out.
constexpr float Lift = 10;
/// How far below its place the seat starts when it is shown.
constexpr float Rise = 50;

} // namespace

UserPlayer::UserPlayer()
    : SeatNode{{.cardStep = 50, .showdownOffset = 80, .lastCardSlideSeconds = 0.5f, .spellsOutDoubling = true}} {}

bool UserPlayer::initWithParams() {
    if (!Widget::init()) {
        return false;
    }
    setNormalizedPosition({0.5f, 0});
    setPlayerIndex(HumanSeat);
    touchListener_ = stage::TouchListener::create();
    touchListener_->onBegan = std::bind_front(&UserPlayer::onTouchBegan, this);
    touchListener_->onEnded = std::bind_front(&UserPlayer::onTouchEnded, this);
    touchListener_->onCancelled = std::bind_front(&UserPlayer::onTouchCancelled, this);
    stage::Director::instance().events().addListener(touchListener_, this);
    return true;
}

void UserPlayer::bindMembers(MemberBinder& members) {
    SeatNode::bindMembers(members);
    members.bind("btnDanh", _btnDanh).bind("btnThiep", _btnThiep).bind("btnCup", _btnCup).bind("btnTrung", _btnTrung);
}

void UserPlayer::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("UserPlayer::onPlayButtonPressed", &UserPlayer::onPlayButtonPressed)
        .bind("UserPlayer::onThiepButtonPressed", &UserPlayer::onThiepButtonPressed)
        .bind("UserPlayer::onTrungButtonPressed", &UserPlayer::onTrungButtonPressed)
        .bind("UserPlayer::onCupButtonPressed", &UserPlayer::onCupButtonPressed);
}

void UserPlayer::onEnter() {
    Widget::onEnter();
    // Done on each entry, so that the controller manager has the node that is now on the stage for
    // this seat.
    getControllerManager()->setPlayer(getPlayerIndex(), this);
}

void UserPlayer::show() {
    // The rise is a relative move, so an earlier one still running would add to the new one and
    // carry the seat too high.
    stopAllActions();
    // Starts at y = -50, from where the move by 50 ends at the bottom edge, y = 0.
    setPosition({stage::Director::instance().windowSize().width / 2, -Rise});
    runAction(stage::sequence({
        stage::easeElasticOut(stage::moveBy(0.1f, {0, Rise}), 1),
        stage::call([this] { cardSpriteCollection_->playWavingAnimation(); }),
    }));
    setVisible(true);
}

stage::Point UserPlayer::getDealingPosition() const {
    return toWorldSpace(contentSize().at(anchor()));
}

Transformation UserPlayer::getCardTransformation(const Card& card) const {
    const CardSprite* sprite = cardSpriteCollection_->getCard(card);
    // A card that is not in the row gives a default transformation.
    return sprite ? sprite->getTransformation() : Transformation{};
}

void UserPlayer::onDealingCardStarted() {
    SeatNode::onDealingCardStarted();
    // Otherwise `getRanking` would go on giving the last deal's result until the seat finishes
    // again.
    ranking_ = PlayerRanking::None;
    endTurn();
}

// Changes the badge alone and makes no use of the hand. `ranking_` is set by `onFinishedEvent`, so
// a refresh leaves it as it was.
void UserPlayer::updateRankingState(PlayerRanking ranking, InstantWin instantWin, CardCollection) {
    showBadge(ranking, instantWin);
}

bool UserPlayer::onTouchBegan(const stage::Touch& touch, stage::Event&) {
    // While the seat is hidden, a touch counts as hitting no card.
    CardSprite* touched = isVisible() ? cardSpriteCollection_->getCardAt(touch.location) : nullptr;
    if (touched) {
        playClick();
        for (CardSprite* sprite : cardSpriteCollection_->getCardSprites()) {
            // One pass leaves at most one card up: the tapped card is toggled and the others are
            // put down. Tapping the card that is already up passes false for all of them, so none
            // stays selected.
            setCardSelected(sprite, sprite == touched && !sprite->isSelected(), LiftSeconds, Lift);
        }
    }
    return false;
}

void UserPlayer::setCardSelected(CardSprite* sprite, bool selected, float duration, float dy) {
    // The moves are relative, so without this check a card that is already down would sink by
    // another `dy`.
    if (sprite->isSelected() == selected) {
        return;
    }
    sprite->setSelected(selected);
    // Which buttons are offered depends on the selection, so they are worked out again once the
    // flag has changed.
    updatePlayingState(myTurn_);
    if (duration > 0) {
        sprite->runAction(stage::moveBy(duration, {0, selected ? dy : -dy}));
    }
}

/// For just before the row is laid out anew, which lowers every card.
void UserPlayer::unselectAll() {
    for (CardSprite* sprite : cardSpriteCollection_->getCardSprites()) {
        unselectCard(sprite, 0, 0);
    }
}

CardSprite* UserPlayer::getSelectedCardSprite() const {
    const auto selected = cardSpriteCollection_->getSelectedCardSprites();
    // `selectCard` does not put other cards down, so there may be several; the last in the list
    // counts.
    return selected.empty() ? nullptr : selected.back();
}

bool UserPlayer::canPlay() const {
    // An empty hand gives false.
    return std::ranges::any_of(cardSpriteCollection_->getCardSprites(),
                               [this](const CardSprite* sprite) { return verifyCardPlay(sprite->getCard()); });
}

void UserPlayer::removeFromHand(const Card& card) {
    // The card goes first, so that only those left are unselected and then spread out over the
    // gap.
    cardSpriteCollection_->removeCard(card);
    unselectAll();
    cardSpriteCollection_->rearrange(0.5f);
}

void UserPlayer::sortCards() {
    // A card still marked as selected after the new layout had lowered it would go down once more
    // at the next tap.
    unselectAll();
    cardSpriteCollection_->sort();
}

} // namespace vesko
