#pragma once

#include <string_view>

#include "tests/soak/Machine.hpp"
#include "tests/soak/Sight.hpp"

namespace soak {

/// Plays in spells. In a wild one it mixes any input at all with those that bring the game on. In the sober one that
/// follows it must get to the end of a deal from wherever it is, or else the game is stuck.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : dice_{seed}, machine_{dice_} {}

    /// Makes at least that many inputs. Throws at the first fault.
    void play(long inputs);

private:
    void playWildly();
    void finishADeal();

    void makeAnyInput(const Sight& sight);
    /// False when the thing to do is to wait.
    bool makeSensibleInput(const Sight& sight);
    const stage::Node* sensibleTarget(const Sight& sight);

    void tap(const Sight& sight, stage::Point point, int times = 1);
    void drag(const Sight& sight, stage::Point from, stage::Point to);
    void holdAndPressBack(const Sight& sight, stage::Point point);
    void pressBack(const Sight& sight, int times = 1);
    void restart(const Sight& sight);

    stage::Point anyPoint(const Sight& sight);
    stage::Point pointIn(stage::Rect area);
    void send(stage::InputEvent event);
    void sendBackKey();
    void count(const Sight& sight, std::string_view input, std::string_view details = {});

    Dice dice_;
    Machine machine_;
    long inputs_ = 0;
};

} // namespace soak
