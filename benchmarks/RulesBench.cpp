// The speed, memory and strength of the computer players. `count-instructions` runs the first two under callgrind.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchmarks/Allocations.hpp"
#include "engine/vesko/Ai.hpp"
#include "engine/vesko/StateBuilder.hpp"

namespace engine::vesko {
namespace {

using namespace std::chrono_literals;

/// A deal that no instant win has ended.
State freshDeal(unsigned leader = 0) {
    State state;
    do {
        state = State{dealHands(), leader};
        state.checkInstantWin(true, leader, nullptr);
    } while (state.isOver());
    return state;
}

std::vector<State> freshDeals(std::size_t count) {
    std::vector<State> deals(count);
    std::ranges::generate(deals, [] { return freshDeal(); });
    return deals;
}

/// A search on the calling thread that the clock never cuts short.
Parameter counted(std::uint64_t trees, std::uint64_t iterations) {
    return {.duration = 1h, .taskCount = 1, .treeCount = trees, .iterationCount = iterations};
}

// Callgrind counts only inside the functions named `measured...`.

[[gnu::noinline]] void measuredPlayout(const State& deal) {
    State state = deal;
    while (!state.isOver()) {
        state.playRandomMove();
    }
    benchmark::DoNotOptimize(state);
}

[[gnu::noinline]] void measuredTree(const State& deal, std::uint64_t iterations) {
    benchmark::DoNotOptimize(searchMove(deal, counted(1, iterations)));
}

/// At most 7,000 instructions, and no allocation.
void Playout(benchmark::State& run) {
    const auto deals = freshDeals(1000);
    std::size_t next = 0;
    const auto before = bench::Allocations::now();
    for (auto _ : run) {
        measuredPlayout(deals[next++ % deals.size()]);
    }
    const auto allocations = (bench::Allocations::now() - before).count;
    run.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(Playout)->Iterations(20'000);

/// At most 7,000 instructions for each iteration, with its share of freeing the tree.
void SearchIteration(benchmark::State& run) {
    constexpr std::int64_t iterations = 10'000;
    auto deals = freshDeals(static_cast<std::size_t>(run.max_iterations / iterations));
    while (run.KeepRunningBatch(iterations)) {
        measuredTree(deals.back(), iterations);
        deals.pop_back();
    }
}
BENCHMARK(SearchIteration)->Iterations(200'000);

/// At most 56 MiB. A tree frees nothing while it grows, so all that it allocates is its peak.
void FullTreeMemory(benchmark::State& run) {
    constexpr std::size_t allocatorOverhead = 16;
    std::size_t largest = 0;
    for (auto _ : run) {
        const State deal = freshDeal();
        const auto before = bench::Allocations::now();
        searchMove(deal, counted(1, Parameter::forDuration(1s).iterationCount));
        const auto used = bench::Allocations::now() - before;
        largest = std::max(largest, used.bytes + used.count * allocatorOverhead);
    }
    run.counters["largest_MiB"] = static_cast<double>(largest) / (1 << 20);
}
BENCHMARK(FullTreeMemory)->Iterations(20)->Unit(benchmark::kMillisecond);

/// The median is at most 1.15 times the budget. The first move of a deal has the largest trees to free.
void MoveTime(benchmark::State& run) {
    const std::chrono::milliseconds budget{run.range(0)};
    std::vector<double> ratios;
    for (auto _ : run) {
        const State deal = freshDeal();
        const auto start = std::chrono::steady_clock::now();
        searchMove(deal, Parameter::forDuration(budget));
        ratios.push_back(std::chrono::duration<double>{std::chrono::steady_clock::now() - start} / budget);
    }
    std::ranges::sort(ratios);
    run.counters["median_over_budget"] = ratios[ratios.size() / 2];
}
BENCHMARK(MoveTime)->Arg(35)->Arg(350)->Iterations(21)->UseRealTime()->Unit(benchmark::kMillisecond);

/// One searching seat wins at least 1 point a deal from five random ones. A random seat would win 0.
void Strength(benchmark::State& run) {
    unsigned seat = 0;
    std::int64_t points = 0;
    for (auto _ : run) {
        seat = seatAfter(seat);
        State state{dealHands(), 0};
        state.checkInstantWin(true, 0, nullptr);
        while (!state.isOver()) {
            if (state.getNextPlayerIndex() == seat) {
                state.applyAction(searchMove(state, counted(12, 300)));
            } else {
                state.playRandomMove();
            }
        }
        points += state.getPoints(seat);
    }
    run.counters["points_per_deal"] = {static_cast<double>(points), benchmark::Counter::kAvgIterations};
}
BENCHMARK(Strength)->Iterations(3000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine::vesko
