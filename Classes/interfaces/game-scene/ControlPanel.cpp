// The course of a match: dealing, and the frame-by-frame release of what the rules have queued.

#include "Classes/interfaces/game-scene/ControlPanel.hpp"

#include <limits>

#include "Classes/adapter/CardDeck.hpp"
#include "Classes/adapter/CardPlayer.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/Preferences.hpp"
#include "engine/vesko/VeskoController.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {
namespace {

/// After the seats, the played cards and the scene.
constexpr int ListenerPriority = -1;
constexpr const char* UpdateKey = "match";

template <class... Listeners>
void listenToAll(engine::core::StateListenerList& list, auto handler) {
    (list.addListener<Listeners>([handler](const auto&...) { handler(); }, ListenerPriority), ...);
}

} // namespace

bool ControlPanel::initWithParams() {
    initializePlayerProfiles();
    return Node::init();
}

void ControlPanel::onEnter() {
    Node::onEnter();
    resetConfig();
    registerEvents();
    startUpdates();
}

void ControlPanel::onExitTransitionStarted() {
    Node::onExitTransitionStarted();
    catchUp();
    unregisterEvents();
    stopUpdates();
}

void ControlPanel::resume() {
    Node::resume();
    // The dialog that has just closed may have been the settings.
    updateUserProfile();
    updateComputationTime();
    setVisible(false);
}

void ControlPanel::registerEvents() {
    using namespace engine::vesko;
    auto& list = getListenerList();
    listenToAll<NewGameListener, PlayListener, ThiepListener, TrungListener, XoBaiListener>(list, [this] {
        updateButtonState();
        save();
    });
    listenToAll<NewRoundListener, NextTurnListener, RefreshListener>(list, [this] { updateButtonState(); });
    list.addListener<FinishedListener>(
        [this](unsigned seat, PlayerRanking ranking, const auto&...) {
            updateButtonState();
            onFinishedEvent(seat, ranking);
        },
        ListenerPriority);
    list.addListener<GameOverListener>([this] { onGameOverEvent(); }, ListenerPriority);
    registered_ = true;
}

void ControlPanel::start() {
    const auto together = Preferences::getInstance()->writeTogether();
    generatePlayerProfiles();
    controller().gameCounter = jw::get<GameCounterData>();
    // The last count stays, and deals as any count past the first few matches does.
    jw::set<GameCounterData>(controller().gameCounter + (controller().gameCounter < std::numeric_limits<int>::max()));
    controller().newGame();
    start0();
}

void ControlPanel::restart() {
    const auto together = Preferences::getInstance()->writeTogether();
    unbind(getBottomPlayer(), false);
    controller().continueGame();
    start0();
}

/// Shows the deal that the rules have just made. Its events wait until the cards have landed.
void ControlPanel::start0() {
    controller().pause();
    stopUpdates();
    refreshProfile();
    seatPlayers();
    updateComputationTime();
    panel_->setVisible(false);
    // The deck knows only the stand-by.
    user_->onDealingCardStarted();
    deck_->dealCards([this] { onDealFinished(); }, currentState().getNextPlayerIndex(), currentState().getHands());
    updateButtonState();
}

void ControlPanel::onDealFinished() {
    // The cards fly on while the table fades out.
    if (registered_) {
        takeSeatZero(!currentState().isOver());
        startUpdates();
        letPlay();
    }
}

void ControlPanel::letPlay() {
    controller().resume();
    updateButtonState();
}

void ControlPanel::update(float seconds) {
    const Tempo::Duration elapsed{static_cast<Tempo::Duration::rep>(seconds * 1000)};
    if (events().getNextEvent()) {
        setVisible(true);
        const auto together = Preferences::getInstance()->writeTogether();
        pacer_.advance(events(), elapsed);
    }
    getControllerManager()->getScheduler()->process(elapsed);
}

void ControlPanel::catchUp() {
    const auto together = Preferences::getInstance()->writeTogether();
    EventPacer::catchUp(events());
}

void ControlPanel::startUpdates() {
    stage::Director::instance().scheduler().schedule({
        .owner = this,
        .key = UpdateKey,
        .callback = [this](float seconds) { update(seconds); },
        .pausedWith = this,
        .isIdle = [this] { return isIdle(); },
    });
}

void ControlPanel::stopUpdates() {
    stage::Director::instance().scheduler().unschedule(this, UpdateKey);
}

/// Nothing will happen until the human presses something.
bool ControlPanel::isIdle() const {
    const State* state = controller().getCurrentState();
    const bool computerToMove = state && !state->isOver() && players_.at(state->getNextPlayerIndex())->isRegistered();
    return !computerToMove && !events().getNextEvent();
}

void ControlPanel::setSpeedMultiplier(const std::string& name, float factor) {
    tempo_.setSpeedMultiplier(name, factor);
    updateComputationTime();
}

void ControlPanel::updateComputationTime() {
    const Tempo::Duration thinking = tempo_.thinking(jw::get<DifficultyData>());
    for (CardPlayer* player : players_) {
        player->setThinkingDuration(thinking);
        player->setWaitingDuration(tempo_.waiting());
    }
    pacer_.setWaitingDuration(tempo_.waiting());
}

} // namespace vesko
