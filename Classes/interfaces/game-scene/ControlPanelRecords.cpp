// What a match leaves on the disk: the saved game and the statistics.

#include <utility>

#include "Classes/adapter/CardPlayer.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/GameData.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene/ControlPanel.hpp"
#include "engine/vesko/VeskoController.hpp"

namespace vesko {
namespace {

template <class Counter>
void increment() {
    jw::set<Counter>(jw::get<Counter>() + 1);
}

/// Whether the deal is over, or the human has gone out since the last save.
bool bringsResult(const engine::vesko::State& state) {
    const GameData* saved = Preferences::getInstance()->getLastSavedGame();
    return state.isOver() || (state.isFinished(HumanSeat) && saved && !saved->getZorlithState()->isFinished(HumanSeat));
}

} // namespace

bool ControlPanel::load() {
    const GameData* game = Preferences::getInstance()->getLastSavedGame();
    if (game) {
        load(*game);
    }
    return game != nullptr;
}

void ControlPanel::load(const GameData& game) {
    const State& state = *game.getZorlithState();
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        profiles_[seat] = *game.getPlayerProfile(seat);
    }
    seatPlayers();
    takeSeatZero(!state.isFinished(HumanSeat));
    controller().loadGame(state, {});
    letPlay();
}

void ControlPanel::save() {
    const State* state = controller().getCurrentState();
    // A continued game does not repeat the events of its last move. Saved before them, a result might never be
    // counted or paid.
    if (state && !(bringsResult(*state) && events().getNextEvent())) {
        saveNow();
    }
}

void ControlPanel::saveNow() {
    GameData game;
    game.setTotalPoints(controller().getTotalPoints());
    game.setZorlithState(currentState());
    for (const CardPlayer* player : players_) {
        game.setPlayerProfile(player->getPlayerIndex(), *player->getProfile());
    }
    const auto together = Preferences::getInstance()->writeTogether();
    Preferences::getInstance()->saveGame(game);
    jw::set<HasSavedGameData>(!currentState().isTerminal());
}

void ControlPanel::onFinishedEvent(unsigned seat, PlayerRanking ranking) {
    // These two say who pays after a sweep, to a seat that has gone out, and been counted, already.
    if (seat != HumanSeat || ranking == PlayerRanking::DenLang || ranking == PlayerRanking::Spared) {
        return;
    }
    uncountedResult_ = ranking;
    // The result of the last move waits to be stored with that move.
    if (!currentState().isOver()) {
        countResult();
        saveNow();
    }
}

void ControlPanel::onGameOverEvent() {
    controller().pause();
    updateButtonState();
    countResult();
    saveNow();
}

void ControlPanel::countResult() {
    const auto result = std::exchange(uncountedResult_, {});
    if (result == PlayerRanking::Win) {
        increment<WinCountData>();
    } else if (result == PlayerRanking::InstantWinner) {
        increment<InstantWinCountData>();
    } else if (result) {
        increment<LossCountData>();
    }
}

} // namespace vesko
