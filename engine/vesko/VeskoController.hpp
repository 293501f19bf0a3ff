#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/core/ControllerProtocol.hpp"
#include "engine/core/StateListenerList.hpp"
#include "engine/core/StateTree.hpp"
#include "engine/vesko/Commands.hpp"

namespace engine::core {
template <class State>
class GenericAiPack;
}

namespace engine::vesko {

/// Plays a match for the table. It keeps the history, turns commands into queued events, and runs the computer players.
///
/// The table makes one for each visit and gives it to the `ControllerManager`. Nothing reaches a listener until the
/// table dispatches the queue, and no computer player moves until it processes the scheduler. Main thread only.
///
/// Whatever changes the current state also drops the searches under way and a move that is waiting, so a move is only
/// ever applied to the state for which it was found.
class VeskoController : public core::ControllerProtocol {
public:
    using Duration = std::chrono::milliseconds;
    using TotalPoints = std::array<std::int64_t, PlayerCount>;

    /// The manager's controller. Throws `std::bad_cast` when it has none, or one of another kind.
    static VeskoController& current();

    /// Starts paused, and without a state.
    VeskoController();
    /// Waits for a search that still runs, which takes no longer than its budget.
    ~VeskoController() override;

    /// The games that the player has started before; `newGame` hands it to the dealer.
    std::int32_t gameCounter = 0;

    // Deals

    virtual void newGame();
    /// The next deal, which the winner of the current one leads.
    virtual void continueGame();
    /// Empties the queue and goes on from a saved `State`.
    virtual void loadGame(const mcts::detail::StateProtocolBase& state, const TotalPoints& totals);
    /// The same, with totals of 0.
    virtual void loadGame(const mcts::detail::StateProtocolBase& state);
    /// Only processes the load: the queue and the totals stay as they are.
    void loadGame(const State& state);

    /// Carried with a saved game. Nothing adds to them.
    const TotalPoints& getTotalPoints() const { return totalPoints_; }

    // The state. Before the first deal it is null, and what must read it throws `std::logic_error`.

    virtual const State* getCurrentState() const;
    State* getCurrentState();
    bool isNewGame() const;
    bool isNewRound() const;
    /// Whether the card would lead or beat, and so is played rather than folded. Does not look at the hand.
    bool verifyCardPlay(const Card& card) const;

    // Commands. None is tested for being legal.

    /// Adds a step to the history, and queues its events and then, unless paused, the next turn.
    void processCommand(const Command& command);
    bool canProcessCommand(const Command& command) const;
    // These throw `std::bad_cast` for a command of another game.
    virtual void processCommand(const core::detail::StateCommandProtocolBase& command);
    virtual bool canProcessCommand(const core::detail::StateCommandProtocolBase& command) const;

    void applyAction(const Action& action);
    void play(const Card& card) { processCommand(command::Play{card}); }
    void thiep(const Card& card) { processCommand(command::Thiep{card}); }
    void trung(const Card& card) { processCommand(command::Trung{card}); }
    void xoBai(const Card& card) { processCommand(command::XoBai{card}); }

    // Turns

    /// Starts the search for the seat's move, with the shorter duration as its budget. The move is applied once the
    /// thinking duration is over, even while paused. Does nothing unless the seat is to move: a turn event can be out
    /// of date by the time that it is heard.
    virtual void think(unsigned seat, Duration waiting, Duration thinking);

    /// While paused, no turn event follows a command.
    virtual void pause() { paused_ = true; }
    virtual void resume();
    virtual bool isPaused() const { return paused_; }
    /// Queues the event that asks the next seat to move, if there is a move to make.
    void nextTurn();
    /// The same, unless paused.
    void tryNextTurn();

    void setPauseTime(Duration time) { pauseTime_ = time; }
    Duration getPauseTime() const { return pauseTime_; }

    // Debugging

    /// Asks for one move, although paused.
    virtual void step();
    virtual bool canStep() const;
    /// Moves back in the history and empties the queue. Ask `canUndo` first: before the first deal there is no state.
    virtual void undo();
    virtual void redo();
    virtual bool canUndo() const;
    virtual bool canRedo() const;
    /// Empties the queue and has every listener draw the current state, at once.
    virtual void refresh();
    /// Replaces the hands, as a step of the history, and queues nothing. Returns false, and changes nothing, if that
    /// would change the size of a hand or put a card into two.
    virtual bool assignCollections(const Hands& hands);

private:
    EventList addStep(const Command& command);
    void scheduleMove(const Action& move, Duration delay);
    void stopThinking();
    void leaveState();

    bool paused_ = true;
    /// A step was asked for, and its move has not been found yet.
    bool stepping_ = false;
    /// A found move is waiting in the scheduler.
    bool movePending_ = false;
    TotalPoints totalPoints_{};
    std::unique_ptr<core::StateTree<State>> stateTree_;
    std::unique_ptr<core::GenericAiPack<State>> aiPack_;
    Duration pauseTime_{};
    core::StateListenerList listenerList_;
    /// Gone with the controller, for the tasks that it leaves in the scheduler.
    std::shared_ptr<void> lifetime_ = std::make_shared<bool>();
};

} // namespace engine::vesko
