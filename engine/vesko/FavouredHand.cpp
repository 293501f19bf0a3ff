#include "engine/vesko/FavouredHand.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <random>
#include <span>

#include "engine/vesko/PresetHands.hpp"

namespace engine::vesko {

namespace {

/// Each of the three draws lies below this, and each threshold is a chance out of it.
constexpr int DrawRange = 300;

/// A deal is favoured when either of the first two draws is below its threshold.
struct Odds {
    std::int32_t lastGame;
    int firstBelow;
    int secondBelow;
    /// A favoured deal may take its hand from table B when the second draw is below this.
    int tableBBelow;
};

constexpr std::array<Odds, 4> OddsByGame{{
    {2, 40, 20, 30},
    {5, 30, 10, 10},
    {8, 25, 8, 8},
    {std::numeric_limits<std::int32_t>::max(), 0, 6, DrawRange},
}};

/// Where table B may be taken, table A still is when the third draw is below this.
constexpr int TableABelow = 70;

CardCollection drawRow(std::span<const std::uint64_t> table, std::uint32_t seed) {
    std::mt19937 random{seed};
    return CardCollection{table[std::uniform_int_distribution<std::size_t>{0, table.size() - 1}(random)]};
}

} // namespace

std::optional<CardCollection> drawPresetHand(std::int32_t gameCounter, std::uint32_t seed) {
    std::mt19937 random{seed};
    const auto draw = [&random] { return std::uniform_int_distribution{0, 100000}(random) % DrawRange; };
    const int first = draw();
    const int second = draw();
    const int third = draw();

    const Odds& odds = *std::ranges::lower_bound(OddsByGame, gameCounter, {}, &Odds::lastGame);
    if (first >= odds.firstBelow && second >= odds.secondBelow) {
        return std::nullopt;
    }
    return second < odds.tableBBelow && third >= TableABelow ? drawRow(presetHandsB, seed)
                                                             : drawRow(presetHandsA, seed);
}

void assignPresetHand(Hands& hands, CardCollection preset) {
    CardCollection surplus = hands[0] - preset;
    hands[0] = preset;
    for (unsigned seat = PlayerCount - 1; seat > 0; --seat) {
        for (const Card taken : hands[seat] & preset) {
            const Card given = surplus.lowest();
            surplus.remove(given);
            hands[seat].remove(taken);
            hands[seat].add(given);
        }
    }
    std::printf(">>> IN RA: %s \n", getDescription(CardCollection::ofSuit(0)).c_str());
}

} // namespace engine::vesko
