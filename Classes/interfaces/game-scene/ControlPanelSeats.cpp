// Who sits at the table, and which of its two nodes holds seat 0.

#include <algorithm>

#include "Classes/Money.hpp"
#include "Classes/adapter/CardDeck.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/game-scene/ControlPanel.hpp"
#include "Classes/interfaces/game-scene/nodes/AiPlayer.hpp"
#include "engine/vesko/VeskoController.hpp"
#include "libraries/stage/base/Random.hpp"

namespace vesko {
namespace {

// A player can be reached twice in one seating, first by registerPlayers and then by sitDown from
// unbind. The check keeps it from registering its listeners a second time.
void listen(CardPlayer* player) {
    if (!player->isRegistered()) {
        player->registerEvents();
    }
}

void sitDown(CardPlayer* player) {
    player->show();
    listen(player);
}

// Unlike listen, this does not check first. unbind may call it for a human's node that has never
// sat down, so unregisterEvents has to bear that.
void standUp(CardPlayer* player) {
    player->hide();
    player->unregisterEvents();
}

} // namespace

void ControlPanel::initializePlayerProfiles() {
    // Fills the list so that it can be indexed by seat. Entries that exist already are kept.
    profiles_.resize(PlayerCount, PlayerProfile::Player1);
}

void ControlPanel::generatePlayerProfiles() {
    auto pool = PlayerProfile::AllProfiles;
    // Shuffling a copy and giving each seat its own position means that no entry of the pool is
    // dealt twice. The pool must hold at least PlayerCount entries.
    std::ranges::shuffle(pool, stage::randomEngine());
    for (unsigned seat = HumanSeat + 1; seat < PlayerCount; ++seat) {
        profiles_[seat] = pool[seat];
        jw::set<MoneyData>(generateInitialMoney(currentStake()), seat);
    }
}

/// When one computer player is broke, all five leave.
void ControlPanel::refreshProfile() {
    // A balance of exactly 0 counts as broke. The human is left out, whose empty purse is dealt
    // with in GameScene::gameOver.
    const auto isBroke = [](const CardPlayer* player) {
        return player->getPlayerIndex() != HumanSeat && jw::get<MoneyData>(player->getPlayerIndex()) <= 0;
    };
    if (std::ranges::any_of(players_, isBroke)) {
        // Changes profiles_ and the stored money, not the nodes, which get their new faces from
        // assignProfiles.
        generatePlayerProfiles();
    }
}

// Both nodes of seat 0 get the profile, as either may be the one on show. It follows the avatar
// chosen now, even where load has just put a saved one in its place.
void ControlPanel::updateUserProfile() {
    profiles_[HumanSeat] = {PlayerProfile::AllProfiles.at(jw::get<AvatarIndexData>()), {}};
    getBottomPlayer()->setProfile(profiles_[HumanSeat]);
    user_->setProfile(profiles_[HumanSeat]);
}

void ControlPanel::registerPlayers() {
    // Cleared first, or seating the players again would enter them twice. For seat 0 the deck is
    // given the stand-by, also when the human is to play.
    deck_->clearAllPlayers();
    for (CardPlayer* player : players_) {
        listen(player);
        deck_->addPlayer(player);
    }
    deck_->verify();
}

void ControlPanel::assignProfiles() {
    for (CardPlayer* player : players_) {
        if (player->getPlayerIndex() != HumanSeat) {
            player->setProfile(profiles_.at(player->getPlayerIndex()));
        }
    }
}

// Leaves the stand-by registered at seat 0, whoever is to play. Callers let takeSeatZero follow to
// settle that.
void ControlPanel::seatPlayers() {
    registerPlayers();
    assignProfiles();
    updateUserProfile();
}

/// With no move left for the human to make, the stand-by stays to show how the seat finished.
void ControlPanel::takeSeatZero(bool hasMoves) {
    if (bound_) {
        hasMoves ? bind(getBottomPlayer(), false) : unbind(getBottomPlayer(), false);
    }
}

/// Hands the computer's seat to the human.
void ControlPanel::bind(CardPlayer* player, bool refresh) {
    // The stand-by stops listening before the human's node starts, so the two do not both answer
    // for the seat.
    standUp(player);
    if (auto* computer = dynamic_cast<AiPlayer*>(player)) {
        computer->handleEvents<engine::vesko::FinishedListener>();
    }
    // Seat and profile are set before sitDown registers the node, so that it hears its first event
    // as the right seat.
    user_->setPlayerIndex(player->getPlayerIndex());
    user_->setProfile(*player->getProfile());
    sitDown(user_);
    if (refresh) {
        stage::check(!controller().isPaused());
        controller().refresh();
    }
}

/// Gives the seat back to the computer.
void ControlPanel::unbind(CardPlayer* player, bool refresh) {
    sitDown(player);
    standUp(user_);
    if (refresh) {
        stage::check(!controller().isPaused());
        controller().refresh();
    }
}

} // namespace vesko
