#include <algorithm>

#include <benchmark/benchmark.h>

#include "Classes/interfaces/game-scene/GameScene.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSprite.hpp"
#include "benchmarks/Allocations.hpp"
#include "engine/vesko/Script.hpp"
#include "engine/vesko/VeskoController.hpp"
#include "libraries/stage/base/Census.hpp"
#include "libraries/stage/graphics/Batcher.hpp"
#include "tests/Classes/support/TestPlayer.hpp"
#include "tests/support/Deals.hpp"

namespace {

using support::Game;
using support::TestPlayer;

/// The table in round 4, with the human to move and the arrow blinking: all that a frame does before it calls GL.
/// Target: 0.3 ms and 40 draw calls.
void TableFrameBeforeGl(benchmark::State& state) {
    Game game{support::WideWindow};
    engine::vesko::Script script;
    script.deals = {support::deals::humanLoses()};
    vesko::GameScene::openScene(true);
    TestPlayer player{game, 0.6f};
    player.playUntil([] {
        return TestPlayer::isAskedToMove() &&
               engine::vesko::VeskoController::current().getCurrentState()->getRound() == 4;
    });
    player.chooseMove();
    game.step(1);

    stage::DrawList list;
    stage::DrawList last;
    stage::Batcher batcher;
    const auto before = bench::Allocations::now();
    for (auto _ : state) {
        // Hidden, the scene gives the renderer nothing new to draw.
        game.scene()->setVisible(false);
        game.director().step(Game::FrameTime);
        game.scene()->setVisible(true);
        std::swap(list, last);
        list.reset(2.25f);
        game.director().visit(list);
        benchmark::DoNotOptimize(list == last);
        batcher.arrange(list);
    }
    state.counters["allocations"] = {double((bench::Allocations::now() - before).count),
                                     benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = double(batcher.batches().size());
}
BENCHMARK(TableFrameBeforeGl)->Unit(benchmark::kMillisecond);

/// What is alive after 10 and after 100 deals, of which the tenth and the last are the same.
/// Target: no growth, but for the pooled sprites that a fuller table has needed.
void TableAfterManyDeals(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        engine::vesko::Script script;
        TestPlayer player{game, 0.6f};
        game.setMoney(1'000'000'000);
        vesko::GameScene::openScene(true);

        for (int deal = 1; deal <= 100; ++deal) {
            if (!player.playDeal() || !player.faults().empty()) {
                return state.SkipWithError("the table is stuck, or differs from the rules");
            }
            if (deal == 10 || deal == 100) {
                state.counters[fmt::format("nodes@{}", deal)] = double(stage::Census::nodes);
                state.counters[fmt::format("pooled@{}", deal)] = double(vesko::CardSprite::getPoolSize());
                state.counters[fmt::format("textures@{}", deal)] = double(stage::Census::textures);
            }
            if (deal == 9 || deal == 99) {
                script.deals = {support::deals::instantWinFor(0)};
            }
            player.goOn();
        }
    }
}
BENCHMARK(TableAfterManyDeals)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
