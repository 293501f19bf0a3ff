/*
 * Drives a match as a loop of commands, events and turns. A command makes a new leaf in the state
 * tree, its events are queued, and unless the game is paused an event for the next turn follows
 * them. A call to `think` for that turn starts a search or asks the script, and the move found
 * waits in the scheduler until it is applied as the next command. Every change of the current leaf
 * goes through `leaveState`, which drops searches and waiting moves, so that none of them reaches
 * a state it was not meant for.
 */
#include "engine/vesko/VeskoController.hpp"

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <utility>

#include "engine/core/ControllerManager.hpp"
#include "engine/core/GenericAiPack.hpp"
#include "engine/vesko/Ai.hpp"
#include "engine/vesko/Events.hpp"
#include "engine/vesko/Script.hpp"

namespace engine::vesko {

namespace {

/// The task that applies a computer player's move.
constexpr const char* WaitingTask = "waiting";

core::EventDispatcher& dispatcher() {
    return *core::ControllerManager::getInstance()->getEventDispatcher();
}

core::Scheduler& scheduler() {
    return *core::ControllerManager::getInstance()->getScheduler();
}

bool hasMoveToMake(const State* state) {
    return state && !state->isOver();
}

/// With a card too few a seat would run out of moves, and with one too many the deal would never end.
bool canReplace(const Hands& before, const Hands& after) {
    CardCollection left = CardCollection::fullDeck();
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        // Each accepted hand is taken out of `left`, so a card given to both seat 0 and seat 2 is
        // missing from it when seat 2 is tested, and the hands are refused.
        if (after[seat].size() != before[seat].size() || !(after[seat] - left).empty()) {
            return false;
        }
        left -= after[seat];
    }
    return true;
}

} // namespace

VeskoController& VeskoController::current() {
    auto* controller = dynamic_cast<VeskoController*>(core::ControllerManager::getInstance()->getController().get());
    if (!controller) {
        // A null pointer stays null through the cast, so a missing controller ends here as well as
        // one of another kind.
        throw std::bad_cast{};
    }
    return *controller;
}

VeskoController::VeskoController()
    : stateTree_{core::StateTree<State>::create()}, aiPack_{std::make_unique<core::GenericAiPack<State>>()} {
    aiPack_->schedule();
    // The controller hears of a deal's end before anyone else, though it has nothing to settle then.
    listenerList_.addListener<GameOverListener>([] {}, std::numeric_limits<int>::max());
}

VeskoController::~VeskoController() {
    stopThinking();
}

void VeskoController::newGame() {
    totalPoints_ = {};
    StateBuilder builder;
    builder.gameCounter = gameCounter;
    processCommand(command::NewGame{builder});
}

void VeskoController::continueGame() {
    processCommand(command::ContinueGame{requireState(getCurrentState())});
}

void VeskoController::loadGame(const mcts::detail::StateProtocolBase& state, const TotalPoints& totals) {
    // A copy, as the state may belong to one of the events that are about to go.
    const State loaded = dynamic_cast<const State&>(state);
    // The cast above throws for a state of another game, so nothing has been changed by then.
    totalPoints_ = totals;
    dispatcher().clearEvents();
    // `loaded` is a `State`, which selects the overload that processes the load and not this one
    // again.
    loadGame(loaded);
}

void VeskoController::loadGame(const mcts::detail::StateProtocolBase& state) {
    loadGame(state, TotalPoints{});
}

void VeskoController::loadGame(const State& state) {
    processCommand(command::LoadGame{state});
}

const State* VeskoController::getCurrentState() const {
    return stateTree_->getCurrentLeaf()->getState();
}

State* VeskoController::getCurrentState() {
    return stateTree_->getCurrentLeaf()->getState();
}

bool VeskoController::isNewGame() const {
    return requireState(getCurrentState()).isNew();
}

bool VeskoController::isNewRound() const {
    return requireState(getCurrentState()).isNewRound();
}

bool VeskoController::verifyCardPlay(const Card& card) const {
    // The first two calls throw when there is no state, so the last one can read it directly. It
    // is reached only when there is a card to beat.
    return isNewGame() || isNewRound() || Checker::isGreaterThan(card, getCurrentState()->getLastCardWinRound());
}

void VeskoController::processCommand(const Command& command) {
    // The command's own events go in ahead of the turn event, so listeners hear of a move before
    // the next seat is asked.
    dispatcher().pushEvents(addStep(command));
    tryNextTurn();
}

bool VeskoController::canProcessCommand(const Command& command) const {
    return command.canProcess(getCurrentState());
}

void VeskoController::processCommand(const core::detail::StateCommandProtocolBase& command) {
    processCommand(dynamic_cast<const Command&>(command));
}

bool VeskoController::canProcessCommand(const core::detail::StateCommandProtocolBase& command) const {
    return canProcessCommand(dynamic_cast<const Command&>(command));
}

void VeskoController::applyAction(const Action& action) {
    // Needed for a `Null` action too, which stops the search and then adds no step.
    stopThinking();
    switch (action.getType()) {
    case Action::Type::Play: return play(action.getCard());
    case Action::Type::Thiep: return thiep(action.getCard());
    case Action::Type::Trung: return trung(action.getCard());
    case Action::Type::Xo: return xoBai(action.getCard());
    case Action::Type::Null: return;
    }
}

void VeskoController::think(unsigned seat, Duration waiting, Duration thinking) {
    const State* state = getCurrentState();
    // A search in an inconsistent state might never end, and nothing can interrupt it.
    if (!hasMoveToMake(state) || seat != state->getNextPlayerIndex() || !state->isConsistent()) {
        return;
    }
    stopThinking();

    // With 300 ms of waiting and 1000 ms of thinking, the search gets 300 and the move is held for
    // 700 more. With 2000 and 1000 it gets 1000 and the delay is 0, so the delay is never
    // negative.
    const Duration budget = std::min(waiting, thinking);
    const auto onFound = [this, delay = thinking - budget](const Action& move) { scheduleMove(move, delay); };

    if (const Script* script = Script::current(); script && script->chooseMove) {
        // No tick has to pass before this answer, so the last move's task may still hold the name.
        scheduler().flush();
        onFound(script->chooseMove(*state));
        return;
    }
    auto ai = std::make_unique<core::GenericAi<State>>(createAi(Parameter::forDuration(budget)));
    ai->computeMove(*state);
    aiPack_->compute(std::move(ai), onFound, Duration::zero());
}

void VeskoController::resume() {
    paused_ = false;
    nextTurn();
}

void VeskoController::nextTurn() {
    if (const State* state = getCurrentState(); hasMoveToMake(state)) {
        dispatcher().pushEvent(state->nextTurnEvent());
    }
}

void VeskoController::tryNextTurn() {
    if (!paused_) {
        nextTurn();
    }
}

void VeskoController::step() {
    // Set until the move is found or the state is left, which keeps `canStep` false meanwhile.
    // Calling `nextTurn` directly gets past the pause, and as `paused_` stays set, no further turn
    // follows the move.
    stepping_ = true;
    nextTurn();
}

bool VeskoController::canStep() const {
    return !stepping_ && hasMoveToMake(getCurrentState());
}

void VeskoController::undo() {
    if (stateTree_->undo()) {
        // Done only if the tree really moved. The queued events tell of the state just left, so
        // they go too, and no turn event replaces them: play rests until a turn is asked for.
        leaveState();
        dispatcher().clearEvents();
    }
}

void VeskoController::redo() {
    if (stateTree_->redo()) {
        leaveState();
        dispatcher().clearEvents();
    }
}

bool VeskoController::canUndo() const {
    const auto before = stateTree_->getCurrentLeaf()->undo().lock();
    // The leaf before the first deal has no state, so it does not count as a place to go back to.
    return before && before->hasState();
}

bool VeskoController::canRedo() const {
    return stateTree_->canRedo();
}

void VeskoController::refresh() {
    dispatcher().clearEvents();
    if (const State* state = getCurrentState()) {
        // Dispatched and not pushed, so that it does not wait for the queue.
        dispatcher().dispatchEvent(std::make_unique<RefreshEvent>(*state));
    }
}

bool VeskoController::assignCollections(const Hands& hands) {
    if (!canReplace(requireState(getCurrentState()).getHands(), hands)) {
        return false;
    }
    command::AssignCollection assignment;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        assignment.setCollection(seat, hands[seat]);
    }
    // Goes around `processCommand`, so the returned events are dropped and no turn is asked for.
    addStep(assignment);
    return true;
}

EventList VeskoController::addStep(const Command& command) {
    EventList events;
    stateTree_->setCurrentLeaf(stateTree_->getCurrentLeaf()->processCommand(command, events));
    // Comes after the new leaf is in place: if the command throws, the old state is still current
    // and its search goes on.
    leaveState();
    return events;
}

void VeskoController::scheduleMove(const Action& move, Duration delay) {
    // The scheduler still runs the move in the tick that destroys this controller.
    const auto apply = [this, alive = std::weak_ptr{lifetime_}, move](Duration) {
        if (!alive.expired()) {
            applyAction(move);
        }
    };
    scheduler().scheduleOnce(WaitingTask, apply, delay);
    // The step counts as done once its move is found, even though the move still has to wait out
    // its delay.
    stepping_ = false;
    movePending_ = true;
}

void VeskoController::stopThinking() {
    aiPack_->cancelAll();
    // Reads and clears the flag in one go. Applying a move comes through here twice, first from
    // `applyAction` and then from `leaveState`, and the second time there is nothing to
    // unschedule.
    if (std::exchange(movePending_, false)) {
        scheduler().unschedule(WaitingTask);
    }
}

/// Forgets all that was asked of the state which was current until now.
void VeskoController::leaveState() {
    stopThinking();
    stepping_ = false;
}

} // namespace engine::vesko
