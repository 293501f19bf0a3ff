// The human's buttons: which of them are offered, and the moves that they send.

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/host/FatalError.hpp"
#include "libraries/stage/widgets/Button.hpp"

namespace vesko {
namespace {

using engine::vesko::OpeningRounds;
using engine::vesko::TrungRound;
using engine::vesko::XoRound;

constexpr stage::Point ArrowOffset{0, 30};
constexpr float ArrowFadeSeconds = 0.5f;

void offer(stage::Button* button, bool shown, bool enabled) {
    button->setVisible(shown);
    button->setEnabled(enabled);
}

} // namespace

/// A command counts for whichever seat is to move, and the screen runs behind the rules. So it takes both: that the
/// rules wait for this seat, and that its last move has been shown, for it may be to move twice running.
bool UserPlayer::mayMove() const {
    return isToMove() && cardSpriteCollection_->getCollection() == currentState().getCollection(getPlayerIndex());
}

/// The card that a press is to send, or null when the press comes too late.
const Card* UserPlayer::commitSelectedCard() {
    const CardSprite* selected = getSelectedCardSprite();
    if (!selected || !mayMove()) {
        return nullptr;
    }
    updateTurnState(false);
    return &selected->getCard();
}

void UserPlayer::playSelectedCardSprite() {
    if (const Card* card = commitSelectedCard()) {
        stage::check(verifyCardPlay(*card));
        play(*card);
    }
}

void UserPlayer::thiepSelectedCardSprite() {
    if (const Card* card = commitSelectedCard()) {
        thiep(*card);
    }
}

void UserPlayer::trungSelectedCardSprite() {
    if (const Card* card = commitSelectedCard()) {
        trung(*card);
    }
}

void UserPlayer::xoBai() {
    if (isToMove() && currentState().getRound() == XoRound) {
        xo(currentState().getCollection(getPlayerIndex()).lowest());
    }
}

void UserPlayer::updatePlayingState(bool myTurn) {
    const bool opening = myTurn && currentState().getRound() <= OpeningRounds;
    const bool showdown = myTurn && currentState().getRound() == TrungRound;
    const bool follows = myTurn && !currentState().isNewRound();
    const CardSprite* selected = myTurn ? getSelectedCardSprite() : nullptr;
    const bool best = selected && verifyCardPlay(selected->getCard());

    offer(_btnDanh, opening, best);
    offer(_btnThiep, opening && follows, selected && follows);
    offer(_btnCup, showdown && follows, best && follows);
    offer(_btnTrung, showdown, selected && !(best && follows));
}

void UserPlayer::updateActionIndicator(bool shown) {
    if (!shown || currentState().getRound() > TrungRound) {
        hideActionIndicator();
    } else if (currentState().getRound() == TrungRound) {
        showActionIndicator(canPlay() ? _btnCup : _btnTrung);
    } else {
        showActionIndicator(canPlay() ? _btnDanh : _btnThiep);
    }
}

void UserPlayer::showActionIndicator(const stage::Button* button) {
    if (!actionIndicator_) {
        actionIndicator_ = stage::required(stage::Sprite::createWithFrameName("indicator-arrow.png"));
        addChild(actionIndicator_);
    }
    actionIndicator_->setPosition(button->position() + ArrowOffset);
    actionIndicator_->setVisible(true);
    if (actionIndicator_->runningActionCount() == 0) {
        actionIndicator_->runAction(
            stage::repeatForever(stage::sequence({stage::fadeIn(ArrowFadeSeconds), stage::fadeOut(ArrowFadeSeconds)})));
    }
}

void UserPlayer::hideActionIndicator() {
    if (actionIndicator_) {
        actionIndicator_->setVisible(false);
        // Blinking unseen, it would keep the main loop awake.
        actionIndicator_->stopAllActions();
    }
}

} // namespace vesko
