#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/Classes/support/Game.hpp"

namespace support {

/// Plays at the table as a person does: it sees what is on the screen, and taps it. It beats with its lowest card that
/// will do, and else gives up its lowest. The computer seats search in real time, unless an `engine::vesko::Script`
/// lives.
class TestPlayer {
public:
    /// While it waits, it lets time pass in frames of `frameSeconds`. It takes the wall clock in hand until it goes.
    explicit TestPlayer(Game& game, float frameSeconds = 0.1f) : game_{game}, frameSeconds_{frameSeconds} {}
    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;
    ~TestPlayer();

    /// Whether a button for a move is on the screen.
    static bool isAskedToMove();
    /// Whether the button to the next deal is, or the one that leaves the table.
    static bool isAskedToGoOn();

    /// Selects a card, and returns the button that would send it; null if the turn has passed meanwhile.
    stage::Node* chooseMove();
    void makeMove();

    // These two give up, with false, when a real minute has passed without a move.
    /// Lets frames pass until `done`.
    bool watchUntil(const std::function<bool()>& done);
    /// The same, making every move that is asked for and closing every dialog that comes up.
    bool playUntil(const std::function<bool()>& done);

    /// To the end of the deal.
    bool playDeal() { return playUntil(isAskedToGoOn); }
    /// Presses the button to the next deal, having waited as long as that asks.
    void goOn();

    /// The first `tableFaults` that any frame has had while it waited.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    Game& game_;
    float frameSeconds_;
    std::vector<std::string> faults_;
};

} // namespace support
