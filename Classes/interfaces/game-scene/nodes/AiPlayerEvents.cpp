// How a computer's seat follows the rules' events.

#include "Classes/interfaces/game-scene/nodes/AiPlayer.hpp"
#include "Classes/services/ServiceLocator.hpp"

namespace vesko {

namespace rules = engine::vesko;

// The counter is filled from the new hand after the old deal is cleared. This also brings back the
// face-down card if an ending had replaced it with the row.
template <>
void AiPlayer::handleEvents<rules::NewGameListener>() {
    getListenerList().addListener<rules::NewGameListener>([this](unsigned, const Hands& hands) {
        clearDeal();
        updateCounter(hands.at(getPlayerIndex()));
        showStoredMoney();
    });
}

template <>
void AiPlayer::handleEvents<rules::NewRoundListener>() {
    getListenerList().addListener<rules::NewRoundListener>([this](const State& state) {
        if (state.getNextPlayerIndex() == getPlayerIndex()) {
            // The result is ignored here, so the first turn of a round makes no turn sound, unlike
            // the turns that follow it.
            takeTurn();
        }
    });
}

template <>
void AiPlayer::handleEvents<rules::NextTurnListener>() {
    getListenerList().addListener<rules::NextTurnListener>([this](unsigned, unsigned seat, const auto&...) {
        // The seat is compared first, so takeTurn runs only for this seat's own turn, and the
        // sound plays only if the turn was really taken.
        if (seat == getPlayerIndex() && takeTurn()) {
            ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ToiLuot);
        }
    });
}

template <>
void AiPlayer::handleEvents<rules::TrungListener>() {
    listenToOwn<rules::TrungListener>([this](const Card& card, CardCollection hand, bool wins) {
        setRowShown(true);
        showTrung(card, hand.lowest(), wins);
    });
}

template <>
void AiPlayer::handleEvents<rules::PlayListener>() {
    listenToOwn<rules::PlayListener>([this](const Card& card, CardCollection hand, bool) {
        // The event's hand replaces the count outright. When it is empty the face-down card
        // disappears, and the turn mark goes with the same event.
        updateCounter(hand);
        updateTurnState(false);
        playCardSounds(card);
    });
}

template <>
void AiPlayer::handleEvents<rules::ThiepListener>() {
    // The card itself is ignored: the same sound plays whatever it was, where a played card picks
    // its sounds through playCardSounds.
    listenToOwn<rules::ThiepListener>([this](const Card&, CardCollection hand) {
        updateCounter(hand);
        updateTurnState(false);
        ServiceLocator::getAudio()->playSoundEffect(SoundEffect::DownCards);
    });
}

template <>
void AiPlayer::handleEvents<rules::RefreshListener>() {
    getListenerList().addListener<rules::RefreshListener>(std::bind_front(&AiPlayer::restore, this));
}

template <>
void AiPlayer::handleEvents<rules::FinishedListener>() {
    listenToOwn<rules::FinishedListener>(std::bind_front(&AiPlayer::finished, this));
}

void AiPlayer::registerEvents() {
    handleEvents<rules::NewGameListener>();
    handleEvents<rules::NewRoundListener>();
    handleEvents<rules::NextTurnListener>();
    handleEvents<rules::TrungListener>();
    handleEvents<rules::PlayListener>();
    handleEvents<rules::ThiepListener>();
    handleEvents<rules::RefreshListener>();
    listenToEndOfDeal();
    registered_ = true;
}

/// False for a turn event that was out of date by the time it was heard.
bool AiPlayer::takeTurn() {
    // Checked before think(), so a stale event neither starts the computer thinking nor marks the
    // seat.
    if (!isToMove()) {
        return false;
    }
    think();
    updateTurnState(true);
    return true;
}

void AiPlayer::finished(PlayerRanking ranking, InstantWin instantWin, CardCollection hand) {
    // Hidden behind the human's seat, it has nothing to show.
    if (isVisible()) {
        updateRankingState(ranking, instantWin, hand);
    }
}

// Rebuilds the seat from a whole state, and the order matters. The counter may show the face-down
// card, which an open row must then hide. The ranking comes after the showdown because it may open
// the row, and a later setRowShown(false) would close it again.
void AiPlayer::restore(const State& state) {
    const unsigned seat = getPlayerIndex();
    clearDeal();
    // Once the deal is over no seat is marked, even if the state still names this one as next.
    updateTurnState(!state.isOver() && state.getNextPlayerIndex() == seat);
    updateCounter(state.getCollection(seat));
    setRowShown(restoreShowdown(state));
    updateRankingState(state.getRanking(seat), state.getInstantWin(seat), state.getCollection(seat));
    showStoredMoney();
    restoreChangedPoints(state);
}

} // namespace vesko
