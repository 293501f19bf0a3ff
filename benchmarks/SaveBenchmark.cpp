#include <benchmark/benchmark.h>

#include "Classes/components/DataIds.hpp"
#include "benchmarks/Allocations.hpp"
#include "tests/Classes/support/Installation.hpp"
#include "tests/Classes/support/SavedGames.hpp"

namespace {

using namespace vesko;

/// What the table does after every move, with a save key and a real file but without the disk's syncs.
/// It should take no more than 0.5 ms, and one write.
void saveAfterMove(benchmark::State& run) {
    const support::Installation installation;
    stage::Files::instance().setSaveKey(std::string(56, 'k'));
    for (unsigned seat = 0; seat < engine::core::PlayerCount; ++seat) {
        jw::set<MoneyData>(100'000, seat);
    }
    jw::set<HasSavedGameData>(true);
    const auto states = support::playedDeal(1);

    const int writesBefore = installation.writes.writeCount();
    const auto allocationsBefore = bench::Allocations::now();
    std::size_t move = 0;
    for (auto _ : run) {
        Preferences::getInstance()->saveGame(support::recordOf(states[move++ % (states.size() - 1)]));
        jw::set<HasSavedGameData>(true);
    }

    const auto perMove = [](double total) { return benchmark::Counter{total, benchmark::Counter::kAvgIterations}; };
    run.counters["allocations"] = perMove((bench::Allocations::now() - allocationsBefore).count);
    run.counters["writes"] = perMove(installation.writes.writeCount() - writesBefore);
    run.counters["fileBytes"] = installation.preferences().size();
}
BENCHMARK(saveAfterMove)->Unit(benchmark::kMillisecond);

/// Reading a saved game at start-up: one from the middle of a deal, then each of the records that are hardest to
/// refute. Each should take a few milliseconds at most.
void loadSavedGame(benchmark::State& run) {
    auto records = support::impossibleRecords();
    records.insert(records.begin(), support::playedDeal(1).at(20));
    const std::string text = support::recordOf(records.at(run.range(0))).toString();
    for (auto _ : run) {
        benchmark::DoNotOptimize(GameData{}.parseZorlith(text));
    }
}
BENCHMARK(loadSavedGame)->ArgName("record")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
