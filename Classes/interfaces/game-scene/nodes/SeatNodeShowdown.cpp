// A seat's cards of rounds 5 and 6, which stay at the seat.

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "Classes/interfaces/game-scene/nodes/SeatNode.hpp"
#include "Classes/services/ServiceLocator.hpp"
#include "libraries/stage/actions/Actions.hpp"

namespace vesko {

// Shows the seat's round 5 card with the last card hidden under it, lets it glow only if it leads,
// and ends the seat's turn on the screen.
void SeatNode::showTrung(const Card& shown, const Card& last, bool wins) {
    stackShowdown(shown, last);
    // The stacking has to come first, because `setGlow` looks for the card in the row and does
    // nothing when it is not there.
    setGlow(shown, wins);
    updateTurnState(false);
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::DownCardsSoft);
}

void SeatNode::onXoBaiEvent(unsigned seat, const Card& card) {
    // The best card of round 5 counts for nothing now.
    setGlow(currentState().getPlayerState(getPlayerIndex()).trung_card, false);
    if (seat == getPlayerIndex()) {
        slideOutLastCard(card, style_.lastCardSlideSeconds);
        // Unless the card is the best so far, it is reported as beaten before the frame is drawn.
        setGlow(card, true);
        updateTurnState(false);
        ServiceLocator::getAudio()->playSoundEffect(SoundEffect::DownCardsSoft);
    }
}

void SeatNode::onCupEvent(unsigned round, unsigned beatenSeat, const Card& beatenCard) {
    // A card beaten in an earlier round, say round 3, is passed over.
    if (round >= engine::vesko::TrungRound && beatenSeat == getPlayerIndex()) {
        setGlow(beatenCard, false);
    }
}

bool SeatNode::restoreShowdown(const State& state) {
    const auto& player = state.getPlayerState(getPlayerIndex());
    // A default card means that none has been shown yet; the row is then left for the caller to
    // fill.
    if (player.trung_card == Card{}) {
        return false;
    }
    const bool revealed = player.isOutOfCards();
    // With the hand empty, the covered card is the one already played in round 6; before that it
    // is the one still held.
    stackShowdown(player.trung_card, revealed ? player.xo_card : player.collection.lowest());
    if (revealed) {
        slideOutLastCard(player.xo_card, 0);
    }
    // The winning card may lie at another seat. Then `setGlow` finds no sprite here and changes
    // nothing.
    setGlow(state.getLastCardWinRound(), true);
    sprTrungXoCup_->setVisible(!state.isOver());
    return true;
}

void SeatNode::stackShowdown(const Card& shown, const Card& last) {
    CardSpriteCollection& row = *cardSpriteCollection_;
    row.setVisible(true);
    row.removeAllCards();
    row.addCard(last);
    row.addCard(shown);
    // With no step between them the two cards share one place, so `shown` covers `last`.
    row.setMaxDelta(0);
    row.rearrange(0);
    row.setTopCard(shown);
    row.setScale(1);
    for (CardSprite* sprite : row.getCardSprites()) {
        sprite->setPositionX(sprite->position().x + style_.showdownOffset);
    }
    // The card's position is in the row's own space, while the text is placed in that of the row's
    // parent.
    sprTrungXoCup_->setPositionX(row.nodeToParent().apply(row.getLastCard()->position()).x);
    ShowTrungText(shown.getSuit());
}

void SeatNode::slideOutLastCard(const Card& card, float seconds) {
    if (CardSprite* sprite = cardSpriteCollection_->getCard(card)) {
        // One card's width as drawn: 100 wide at a scale of 0.8 gives a way of 80, or -80 for a
        // seat on the right.
        const float width = sprite->contentSize().width * sprite->scaleX();
        const float way = sitsOnTheRight(getPlayerIndex()) ? -width : width;
        // Once it is clear of the other card it comes to the front, with all of its glow.
        const auto raise = [this, card] { cardSpriteCollection_->setTopCard(card); };
        sprite->runAction(stage::sequence({stage::moveBy(seconds, {way, 0}), stage::call(raise)}));
        // The text jumps at once while the card takes `seconds`. Adding `way` relies on
        // `stackShowdown` having put the text over the stack.
        sprTrungXoCup_->setPositionX(sprTrungXoCup_->position().x + way);
        ShowXoText(card.getSuit());
    }
}

void SeatNode::setGlow(const Card& card, bool glows) {
    if (CardSprite* sprite = cardSpriteCollection_->getCard(card)) {
        glows ? sprite->bigHighLight() : sprite->unBigHighLight();
    }
}

void SeatNode::ShowActionTrungXoCup(std::string_view frameName) {
    sprTrungXoCup_->setFrameName(frameName);
    sprTrungXoCup_->setVisible(true);
}

} // namespace vesko
