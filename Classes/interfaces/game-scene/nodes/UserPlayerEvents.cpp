// How the human's seat follows the rules' events.

#include "Classes/interfaces/game-scene/nodes/UserPlayer.hpp"
#include "Classes/services/ServiceLocator.hpp"

namespace vesko {

namespace rules = engine::vesko;

// Round and turn events are heard for all seats and sorted out in their handlers. Those about a
// card played or a finish go through `listenToOwn`, so their handlers get no seat number.
void UserPlayer::registerEvents() {
    auto& listeners = getListenerList();
    listeners.addListener<rules::NewGameListener>([this](unsigned, const Hands& hands) { onNewGameEvent(hands); });
    listeners.addListener<rules::NewRoundListener>([this](const State& state) { onNewRoundEvent(state); });
    listeners.addListener<rules::NextTurnListener>(
        [this](unsigned round, unsigned seat, const auto&...) { onNextTurnEvent(round, seat); });
    listenToOwn<rules::PlayListener>([this](const Card& card, const auto&...) { onPlayEvent(card); });
    listenToOwn<rules::ThiepListener>([this](const Card& card, const auto&...) { onThiepEvent(card); });
    listenToOwn<rules::TrungListener>(std::bind_front(&UserPlayer::onTrungEvent, this));
    listenToEndOfDeal();
    // Taps stay off until `onNewGameEvent` or a refresh turns them on again.
    listeners.addListener<rules::GameOverListener>([this] { touchListener_->setEnabled(false); });
    listeners.addListener<rules::RefreshListener>([this](const State& state) { onRefreshEvent(state); });
    listenToOwn<rules::FinishedListener>(std::bind_front(&UserPlayer::onFinishedEvent, this));
    registered_ = true;
}

void UserPlayer::onNewGameEvent(const Hands& hands) {
    onDealingCardStarted();
    updateCardSpriteCollection(hands.at(getPlayerIndex()));
    touchListener_->setEnabled(true);
}

void UserPlayer::onNewRoundEvent(const State& state) {
    // The seat that leads a round starts its turn here, without the sound that `onNextTurnEvent`
    // plays.
    if (state.getNextPlayerIndex() == getPlayerIndex()) {
        beginTurn(state.getRound());
    }
}

void UserPlayer::onNextTurnEvent(unsigned round, unsigned seat) {
    // The event may arrive late, so the seat that it names must also still be the one to move.
    if (seat == getPlayerIndex() && isToMove()) {
        beginTurn(round);
        ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ToiLuot);
    }
}

void UserPlayer::beginTurn(unsigned round) {
    if (round == rules::XoRound) {
        // The card of round 6 is sent from here, and `myTurn_` stays false below so that no button
        // is offered.
        xoBai();
    }
    // A turn event is held back for a while, and after a refresh the human may have moved meanwhile.
    myTurn_ = round != rules::XoRound && mayMove();
    updateTurnState(myTurn_);
    updatePlayingState(myTurn_);
    // A seat that leads the round gets its buttons but no arrow.
    updateActionIndicator(myTurn_ && !currentState().isNewRound());
}

void UserPlayer::endTurn() {
    myTurn_ = false;
    updatePlayingState(false);
    hideActionIndicator();
}

void UserPlayer::onPlayEvent(const Card& card) {
    // The turn must end before the card is removed: unselecting the rest refreshes the buttons
    // from `myTurn_`, which would offer them again if it were still true.
    endTurn();
    removeFromHand(card);
    playCardSounds(card);
}

void UserPlayer::onThiepEvent(const Card& card) {
    endTurn();
    removeFromHand(card);
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::DownCards);
}

void UserPlayer::onTrungEvent(const Card& card, CardCollection hand, bool wins) {
    endTurn();
    showTrung(card, hand.lowest(), wins);
    // There is nothing left to choose, and a tap would lift the card that is to stay covered.
    touchListener_->setEnabled(false);
}

void UserPlayer::onFinishedEvent(PlayerRanking ranking, InstantWin instantWin, CardCollection hand) {
    ranking_ = ranking;
    updateRankingState(ranking, instantWin, hand);
    // Both kinds of win sound alike; any other ranking gets the losing sound.
    const bool won = ranking == PlayerRanking::Win || ranking == PlayerRanking::InstantWinner;
    ServiceLocator::getAudio()->playSoundEffect(won ? SoundEffect::Win : SoundEffect::Thua);
    showStoredMoney();
}

void UserPlayer::onRefreshEvent(const State& state) {
    const unsigned seat = getPlayerIndex();
    // The showdown and the plain hand use the same row, so the old deal is cleared first, and the
    // hand is laid out only when there is no showdown to restore.
    clearDeal();
    const bool inShowdown = restoreShowdown(state);
    if (!inShowdown) {
        updateCardSpriteCollection(state.getCollection(seat));
    }
    touchListener_->setEnabled(!inShowdown && !state.isOver());

    // Has to follow the layout of the row, because `mayMove` compares the row with the hand in the
    // rules' state. In the showdown the row has two cards and the hand at most one, so this gives
    // false.
    myTurn_ = mayMove();
    // The turn mark asks only whether the rules wait for this seat, while the buttons need the
    // stricter `mayMove`.
    updateTurnState(isToMove());
    updatePlayingState(myTurn_);
    updateActionIndicator(myTurn_ && !state.isNewRound());

    updateRankingState(state.getRanking(seat), state.getInstantWin(seat), state.getCollection(seat));
    showStoredMoney();
    restoreChangedPoints(state);
}

} // namespace vesko
