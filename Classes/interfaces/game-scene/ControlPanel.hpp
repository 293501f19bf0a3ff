#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/adapter/Cards.hpp"
#include "Classes/adapter/TableListener.hpp"
#include "Classes/common/SceneBinding.hpp"
#include "Classes/components/PlayerProfile.hpp"
#include "Classes/interfaces/game-scene/EventPacer.hpp"
#include "Classes/interfaces/game-scene/Tempo.hpp"

namespace stage {
class Button;
}

namespace vesko {

class CardDeck;
class CardPlayer;
class EditorDialog;
class GameData;

/// Drives the match: deals, releases the rules' events frame by frame, seats the players, and saves after every move.
/// All that can be seen of it is a debug panel, which nothing in the game shows.
///
/// The program may be killed at any moment, so what one frame changes goes to the disk in one write, and the last move
/// of a deal is saved only together with the payments. A deal is thus either paid and closed, or can still be
/// continued.
class ControlPanel : public stage::Node, public SceneBinding, public TableListener {
public:
    static ControlPanel* create() { return stage::make<ControlPanel>(); }

    // The scene owns the nodes that it hands over here.
    void setDeck(CardDeck* deck) { deck_ = deck; }
    void setUser(CardPlayer* user) { user_ = user; }
    /// The six computer seats in order. The first stands by for the human.
    void addPlayer(CardPlayer* player) { players_.push_back(player); }
    CardPlayer* getBottomPlayer() const { return players_.at(0); }

    /// A new match, against new players.
    void start();
    /// The next deal, after a finished one.
    void restart();
    /// Goes on with the saved game; false when there is none.
    bool load();
    /// Saves the game, but not while the result of its last move, the end of the deal or the player going out, is
    /// still queued: the event that counts or pays that result saves it.
    void save();
    /// Shows at once the moves and results that are still queued, which pays a deal that is over, and asks for no
    /// further move.
    void catchUp();

    void setSpeedMultiplier(const std::string& name, float factor);

    // The debug panel

    void undo();
    void redo();
    void step();
    /// The human is to hold seat 0 again from the next deal.
    void resetConfig();
    void updateButtonState();
    /// Has nothing to do: the seat that finishes learns of it by its own event.
    void checkBottomPlayerFinishingState() {}
    stage::Button* getBtnSort() const { return btnSort_; }
    void setBtnSort(stage::Button* button) { btnSort_ = button; }

    void onBindButtonPressed();
    void onEditButtonPressed();
    void onDebugButtonPressed();
    void onControlButtonPressed();
    void onUndoButtonPressed();
    void onRedoButtonPressed();
    void onStepButtonPressed();
    void onDisplayButtonPressed();
    void onEmoButtonPressed() {}
    void onSpeedButtonPressed(unsigned long /*speed*/) {}

    void registerEvents() override;

    void onNodeLoaded() override;
    void onEnter() override;
    /// Brings the match to rest: the controller is about to go.
    void onExitTransitionStarted() override;
    void resume() override;
    void update(float seconds) override;

private:
    engine::core::EventDispatcher& events() const { return *getControllerManager()->getEventDispatcher(); }

    bool init() override { return initWithParams(); }
    bool initWithParams();

    // The course of the match: ControlPanel.cpp
    void start0();
    void onDealFinished();
    void letPlay();
    void startUpdates();
    void stopUpdates();
    bool isIdle() const;
    void updateComputationTime();

    // Who sits where: ControlPanelSeats.cpp
    void initializePlayerProfiles();
    void generatePlayerProfiles();
    void refreshProfile();
    void updateUserProfile();
    void registerPlayers();
    void assignProfiles();
    void seatPlayers();
    void takeSeatZero(bool hasMoves);
    void bind(CardPlayer* player, bool refresh);
    void unbind(CardPlayer* player, bool refresh);

    // What is stored: ControlPanelRecords.cpp
    void load(const GameData& game);
    /// Saves the game whatever is queued.
    void saveNow();
    void onFinishedEvent(unsigned seat, PlayerRanking ranking);
    void onGameOverEvent();
    void countResult();

    // ControlPanelDebug.cpp
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;
    void applyEditedHands(EditorDialog& editor);

    stage::Node* panel_ = nullptr;
    stage::Node* subpanel_ = nullptr;
    stage::Button* bindButton_ = nullptr;
    stage::Button* editButton_ = nullptr;
    stage::Button* debugButton_ = nullptr;
    stage::Button* undoButton_ = nullptr;
    stage::Button* controlButton_ = nullptr;
    stage::Button* redoButton_ = nullptr;
    stage::Button* stepButton_ = nullptr;
    stage::Button* speedButton_ = nullptr;
    stage::Button* displayButton_ = nullptr;
    stage::Button* emoButton_ = nullptr;
    stage::Button* btnSort_ = nullptr;

    CardDeck* deck_ = nullptr;
    CardPlayer* user_ = nullptr;
    std::vector<CardPlayer*> players_;
    /// By seat.
    std::vector<PlayerProfile> profiles_;

    Tempo tempo_;
    EventPacer pacer_;
    /// How the human finished, until it is in the statistics.
    std::optional<PlayerRanking> uncountedResult_;
    /// The human is to hold seat 0. Only the debug panel leaves it to the computer.
    bool bound_ = false;
};

} // namespace vesko
