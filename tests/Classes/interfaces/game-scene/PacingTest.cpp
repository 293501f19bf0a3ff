/*
 * Measures the pauses of the game without a table. One test reads durations straight from `Tempo`;
 * the other fills a dispatcher with events and lets `EventPacer` release them in 20 ms frames,
 * counting how long each run stays in front.
 */
#include <gmock/gmock.h>

#include "Classes/interfaces/game-scene/EventPacer.hpp"
#include "Classes/interfaces/game-scene/Tempo.hpp"
#include "engine/vesko/Events.hpp"

namespace vesko {
namespace {

using namespace engine::vesko;
using namespace std::chrono_literals;

// Setting "slow" to 1 after 2 brings 1120 ms back to 560 ms, so a factor replaces the earlier one
// of its name. Difficulties 0 and 6 think as long as 5.
TEST(Tempo, FollowsTheDifficultyAndTheSpeedFactors) {
    Tempo tempo;
    tempo.setSpeedMultiplier("slow", 2);
    EXPECT_EQ(tempo.waiting(), 1120ms);
    tempo.setSpeedMultiplier("slow", 1);
    EXPECT_EQ(tempo.waiting(), 560ms);

    std::vector<long> thinking;
    for (unsigned long difficulty = 0; difficulty <= 6; ++difficulty) {
        thinking.push_back(tempo.thinking(difficulty).count());
    }
    EXPECT_THAT(thinking, testing::ElementsAre(350, 35, 70, 140, 244, 350, 350));
}

TEST(EventPacer, HoldsTurnsAndFinishesBackAndReleasesEachRunTogether) {
    engine::core::EventDispatcher events;
    const auto push = [&](auto event) { events.pushEvent(std::make_unique<decltype(event)>(std::move(event))); };
    const FinishedEvent finished{1u, PlayerRanking::Lose, InstantWin::None, CardCollection{}};
    const XoBaiEvent move{1u, Card{}};
    push(NewRoundEvent{State{}});
    push(move);
    push(move);
    push(NextTurnEvent{6u, 1u, CardCollection{}, Card{}});
    push(move);
    push(finished);
    push(finished);
    push(GameOverEvent{});

    EventPacer pacer;
    pacer.setWaitingDuration(560ms);
    std::vector<int> framesPerRun;
    // With 560 ms, a new round waits 280 ms, a turn 560 ms and a finish 100 ms; two finishes in a
    // row share one wait.
    while (const auto* front = events.getNextEvent().get()) {
        int frames = 0;
        for (; events.getNextEvent().get() == front; ++frames) {
            pacer.advance(events, 20ms);
        }
        framesPerRun.push_back(frames);
    }
    // A countdown starts after the frame in which its event is first seen.
    EXPECT_THAT(framesPerRun, testing::ElementsAre(1 + 14, 1, 1 + 28, 1, 1 + 5, 1));
}

} // namespace
} // namespace vesko
