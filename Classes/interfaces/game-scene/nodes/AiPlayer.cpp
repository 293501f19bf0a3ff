// How a computer's seat looks. AiPlayerEvents.cpp has how it follows the deal.

#include "Classes/interfaces/game-scene/nodes/AiPlayer.hpp"

#include "Classes/components/DataIds.hpp"
#include "Classes/components/SettingObserver.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "libraries/stage/widgets/Text.hpp"

namespace vesko {
namespace {

/// The hand as "2s 10h": the typeface has no suit signs.
std::string spellOut(CardCollection hand) {
    // The suit indexes straight into "scdh", so it must lie between 0 and 3. A space goes in only
    // once there is text, which keeps the result free of leading blanks.
    std::string text;
    for (const Card card : hand) {
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", engine::getDescription(card.getCardRank()),
                            "scdh"[card.getSuit()]);
    }
    return text.empty() ? "empty" : text;
}

} // namespace

AiPlayer::AiPlayer(unsigned seat) : SeatNode{{.cardStep = 20, .lastCardSlideSeconds = 0.25f}} {
    setPlayerIndex(seat);
    setCascadeColor(true);
}

void AiPlayer::bindMembers(MemberBinder& members) {
    SeatNode::bindMembers(members);
    members.bind("infoLabel", infoLabel_).bind("cardSprite", cardSprite_);
}

// The base class loads first. The frame is set once directly, and the callback then sets it again
// whenever the card back style changes.
void AiPlayer::onNodeLoaded() {
    SeatNode::onNodeLoaded();
    infoLabel_->setVisible(false);
    infoLabel_->setOutline(stage::TextOutline{.color = stage::Color::Black.withAlpha(200), .width = 2});
    cardSpriteCollection_->setMaxWidth(0.7f * stage::Director::instance().windowSize().width);
    cardSpriteCollection_->setVisible(false);
    cardSprite_->setVisible(false);

    updateCardSprite();
    styleHandler_.setCallback(observe<CardBackStyleData>([this](unsigned long) { updateCardSprite(); }));
}

void AiPlayer::onEnter() {
    Widget::onEnter();
    // The human's seat is not handed to the controller manager from here, because this node only
    // stands in for it.
    if (getPlayerIndex() != HumanSeat) {
        getControllerManager()->setPlayer(getPlayerIndex(), this);
    }
    handleEvents<engine::vesko::FinishedListener>();
}

void AiPlayer::show() {
    setVisible(true);
    if (getPlayerIndex() == HumanSeat) {
        cardSprite_->setVisible(false);
    }
}

void AiPlayer::setDebugEnabled(bool enabled) {
    infoLabel_->setVisible(enabled);
}

stage::Point AiPlayer::getDealingPosition() const {
    return cardSprite_->worldBoundingBox().center();
}

Transformation AiPlayer::getCardTransformation(const Card&) const {
    return getWorldTransformation(*cardSprite_);
}

void AiPlayer::onDealingCardStarted() {
    SeatNode::onDealingCardStarted();
    cardSpriteCollection_->setVisible(false);
    // The optional gets a fresh, empty hand, so the counter hides the face-down card and the label
    // reads "empty" until the first card arrives.
    updateCounter(dealtCards_.emplace());
}

void AiPlayer::onCardDealt(unsigned seat, const Card& card) {
    // The collection exists only between the start and the end of a deal, so a card for another
    // seat, or one heard outside a deal, changes nothing.
    if (seat == getPlayerIndex() && dealtCards_) {
        dealtCards_->add(card);
        updateCounter(*dealtCards_);
    }
}

// Shows the face-down card for any hand that is not empty, even while the row is open. Callers
// that want the row must therefore call setRowShown(true) after this, not before.
void AiPlayer::updateCounter(CardCollection hand) {
    cardSprite_->setVisible(!hand.empty());
    infoLabel_->setString(spellOut(hand));
}

void AiPlayer::updateCardSprite() {
    cardSprite_->setFrameName(cardBackFrameName(jw::get<CardBackStyleData>()));
}

void AiPlayer::updateRankingState(PlayerRanking ranking, InstantWin instantWin, CardCollection hand) {
    using enum PlayerRanking;
    // An instant loser wears the ordinary Lose badge. A spared seat gets no badge, yet its hand is
    // still laid open below.
    const PlayerRanking badge = ranking == InstantLoser ? Lose : ranking;
    showBadge(ranking == Spared ? None : badge, instantWin);

    // These endings hang on what the hands held, so everyone gets to see them.
    if (ranking == InstantWinner || ranking == InstantLoser || ranking == DenLang || ranking == Spared) {
        setRowShown(true);
        updateCardSpriteCollection(hand);
        // Only sprites already in the row can be turned over, so the row has to be filled from the
        // hand first.
        setCardsState(CardState::FaceUp);
    }
}

void AiPlayer::setCardsState(CardState state) {
    for (CardSprite* sprite : cardSpriteCollection_->getCardSprites()) {
        sprite->setState(state);
    }
}

// Hiding the row does not bring the face-down card back; that is left to updateCounter, which
// knows whether any cards remain.
void AiPlayer::setRowShown(bool shown) {
    cardSpriteCollection_->setVisible(shown);
    if (shown) {
        cardSprite_->setVisible(false);
    }
}

} // namespace vesko
