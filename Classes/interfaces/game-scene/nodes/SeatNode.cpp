// A seat's avatar, badge and money. SeatNodeShowdown.cpp has its cards of rounds 5 and 6.

#include "Classes/interfaces/game-scene/nodes/SeatNode.hpp"

#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.hpp"
#include "Classes/interfaces/game-scene/nodes/PointsLabel.hpp"
#include "Classes/services/ServiceLocator.hpp"

namespace vesko {
namespace {

namespace rules = engine::vesko;

// Given to each clone of the label, so that clearDeal can find it again.
constexpr std::string_view ChangedPointsName = "pointsLabel";
/// The seats are paid before anyone else hears that the deal is over.
constexpr int SettlementPriority = 1;

} // namespace

void SeatNode::bindMembers(MemberBinder& members) {
    members.bind("cardSpriteCollection", cardSpriteCollection_)
        .bind("avatarSprite", avatarSprite_)
        .bind("finishingAnimation", finishingAnimation_)
        .bind("pointsLabel", pointsLabel_)
        .bind("emotionContainer", emotionContainer_)
        .bind("sprTrungXoCup", sprTrungXoCup_)
        .bind("sprChayAce", sprChayAce_);
}

void SeatNode::onNodeLoaded() {
    pointsLabel_->setVisible(false);
    // The model must not be taken for one of its clones.
    pointsLabel_->setName({});
    avatarSprite_->setVisible(true);
    cardSpriteCollection_->rightAligned_ = true;
    // Comes last, as it needs the bound nodes and also gives the row its card step for the first
    // time.
    clearDeal();
}

void SeatNode::onExit() {
    Widget::onExit();
    // The place may have gone to a seat of the table that follows this one.
    if (getControllerManager()->getPlayer(getPlayerIndex()) == this) {
        getControllerManager()->resetPlayer(getPlayerIndex(), this);
    }
    unregisterEvents();
}

bool SeatNode::isToMove() const {
    // The end of the deal is tested first, so a seat still named as next in a finished state does
    // not count as being on the move.
    return !currentState().isOver() && currentState().getNextPlayerIndex() == getPlayerIndex();
}

void SeatNode::listenToEndOfDeal() {
    auto& listeners = getListenerList();
    listeners.addListener<rules::XoBaiListener>(std::bind_front(&SeatNode::onXoBaiEvent, this));
    listeners.addListener<rules::CupListener>(
        [this](unsigned round, unsigned seat, const Card& card, unsigned) { onCupEvent(round, seat, card); });
    // The points are shown through onPointsChanged in this handler, which is why it has a priority
    // of its own.
    listeners.addListener<rules::GameOverListener>([this] { onGameOverEvent(); }, SettlementPriority);
}

void SeatNode::onGameOverEvent() {
    sprTrungXoCup_->setVisible(false);
    updateTurnState(false);
    onPointsChanged(getPlayerIndex(), currentState().getPoints(getPlayerIndex()));
}

void SeatNode::onDealingCardStarted() {
    clearDeal();
    showStoredMoney();
}

// Brings the seat back to its look before a deal. It runs on loading and again when dealing
// starts, so it must work whether or not there is anything to clear.
void SeatNode::clearDeal() {
    cardSpriteCollection_->removeAllCards();
    cardSpriteCollection_->setMaxDelta(style_.cardStep);
    sprTrungXoCup_->setVisible(false);
    sprChayAce_->setVisible(false);
    // With no ranking this hides the whole badge node and also stops its rays.
    showBadge(PlayerRanking::None, InstantWin::None);
    updateTurnState(false);
    // This is what ends a label that showChangedPoints left standing. The hidden model has an
    // empty name and so survives.
    removeChildByName(ChangedPointsName);
}

void SeatNode::setProfile(const PlayerProfile& profile) {
    PlayerProtocol::setProfile(profile);
    avatarSprite_->setProfile(profile);
}

void SeatNode::updateTurnState(bool toMove) {
    toMove ? avatarSprite_->showBorder() : avatarSprite_->hideBorder();
}

// None must not reach setRanking, which would give it the default badge. It is dealt with here by
// hiding the node, and its visibility comes back with the next real ranking.
void SeatNode::showBadge(PlayerRanking ranking, InstantWin instantWin) {
    finishingAnimation_->setVisible(ranking != PlayerRanking::None);
    if (ranking == PlayerRanking::None) {
        // Rays that turned unseen would keep the main loop awake.
        finishingAnimation_->unRoundingWin();
    } else {
        finishingAnimation_->setRanking(ranking, instantWin);
    }
}

void SeatNode::updateCardSpriteCollection(CardCollection cards) {
    cardSpriteCollection_->setCardCollection(cards);
    // A duration of 0 puts the cards in place at once, without flying.
    cardSpriteCollection_->rearrange(0);
}

void SeatNode::setMoney(long money) {
    avatarSprite_->setMoney(money);
}

void SeatNode::showStoredMoney() {
    setMoney(jw::get<MoneyData>(getPlayerIndex()));
}

// Shows the amount on a fresh clone, leaving the model hidden and unchanged. A zero amount makes
// no label at all.
void SeatNode::showChangedPoints(int amount, bool removeAtOnce) {
    if (amount == 0) {
        return;
    }
    auto* label = static_cast<PointsLabel*>(pointsLabel_->clone());
    label->setVisible(true);
    label->setPoints(amount, style_.spellsOutDoubling);
    // With no duration and no rise the label stays where the model is. If it is to be removed, the
    // waiting and fading take no time either, so it goes as soon as its actions have run;
    // otherwise it stands until clearDeal.
    label->runAnimation(0, 0, removeAtOnce);
    addChild(label, pointsLabel_->zOrder(), ChangedPointsName);
}

void SeatNode::restoreChangedPoints(const State& state) {
    // In a finished deal the label stays, as it would have after the live event. While the deal is
    // still running it is removed at once. The points are first converted to money.
    showChangedPoints(static_cast<int>(getChangedMoney(state.getPoints(getPlayerIndex()))), !state.isOver());
}

void SeatNode::playCardSounds(const Card& played) {
    using enum SoundEffect;
    ServiceLocator::getAudio()->playSoundEffect(DownCardsSoft);
    // An ace gets a random extra sound on top of the soft one that goes with each card.
    if (rules::Aces.contains(played)) {
        ServiceLocator::getAudio()->playRandomSoundEffectInList(
            {NgonDoDi, MayHaBuoi, ChiuThuaDi, HoBaoHaMay, ChetMayNeCon});
    }
}

} // namespace vesko
