#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vesko {

constexpr std::size_t BetLevelCount = 11;

/// The stakes, from the lowest. `BetLevelData` is the position of the chosen one.
const std::array<std::int64_t, BetLevelCount>& getBettingMoneys();
/// The chosen one. It may change during a deal, and then counts for that deal.
std::int64_t currentStake();

/// The short form on every money label, with at most four digits: "999", "1.5K", "-12.34M". With `showPlus` a gain
/// reads "+1.5K" and nothing reads "±0".
std::string formatMoney(std::int64_t amount, bool showPlus = false);

/// Every digit, in groups of three: "1.234.567".
std::string formatThousandMoney(std::int64_t amount);

/// The chips of a seat after a gain or a loss of `change`, stopping at the largest or the smallest number that they
/// are stored in, as no sum of chips may overflow.
long addMoney(long money, long change);

/// What a computer player sits down with: from 30 to 70 times `base`.
std::int64_t generateInitialMoney(std::int64_t base);

} // namespace vesko
