#pragma once

#include <cstdint>

namespace engine::vesko {

/// How a seat finished. Saved games store the numbers.
enum class PlayerRanking : std::int32_t {
    /// Still in play.
    None,
    /// Won the last round, or swept the first four.
    Win,
    /// Stayed in to the last round and lost it.
    Lose,
    /// Guc tung: won none of the first four rounds, and is out.
    GucTung,
    InstantWinner,
    InstantLoser,
    /// Den lang: could have stopped a sweep and did not, so pays for the whole table.
    DenLang,
    /// Out, and paid for by the `DenLang` seat. Only events say this; the seat itself stays `GucTung`.
    Spared,
};

/// A hand that wins as soon as it is dealt, the strongest first. Saved games store the numbers.
enum class InstantWin : std::int32_t {
    None,
    FourOfAKind,
    AllSameSuit,
    AllLessThan6,
};

} // namespace engine::vesko
