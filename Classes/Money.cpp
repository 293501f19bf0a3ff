#include "Classes/Money.hpp"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include <fmt/core.h>

#include "Classes/components/DataIds.hpp"
#include "libraries/stage/base/Random.hpp"

namespace vesko {

/// Groups digits the Vietnamese way.
class MyNumPunct : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

const std::array<std::int64_t, BetLevelCount>& getBettingMoneys() {
    static constexpr std::array<std::int64_t, BetLevelCount> Stakes{
        1'000, 5'000, 10'000, 20'000, 50'000, 70'000, 100'000, 200'000, 500'000, 1'000'000, 2'000'000,
    };
    return Stakes;
}

std::int64_t currentStake() {
    return getBettingMoneys().at(jw::get<BetLevelData>());
}

std::string formatMoney(std::int64_t amount, bool showPlus) {
    if (amount == 0) {
        return showPlus ? "±0" : "0";
    }

    constexpr std::array Units{"", "K", "M", "B", "T", "Q"};
    double magnitude = std::abs(static_cast<double>(amount));
    std::size_t unit = 0;
    for (; magnitude >= 1000 && unit + 1 < Units.size(); ++unit) {
        magnitude /= 1000;
    }

    // Four digits and the point. What is beyond them is cut off, not rounded.
    std::string digits = fmt::format("{:.3f}", magnitude).substr(0, 5);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) {
        digits.pop_back();
    }

    const char* plus = showPlus ? "+" : "";
    return (amount < 0 ? "-" : plus) + digits + Units[unit];
}

std::string formatThousandMoney(std::int64_t amount) {
    std::ostringstream stream;
    stream.imbue(std::locale{std::locale::classic(), new MyNumPunct}); // The locale owns its facets.
    stream << amount;
    return stream.str();
}

long addMoney(long money, long change) {
    using Limits = std::numeric_limits<MoneyData::Value>;
    if (change > 0 && money > Limits::max() - change) {
        return Limits::max();
    }
    if (change < 0 && money < Limits::min() - change) {
        return Limits::min();
    }
    return money + change;
}

std::int64_t generateInitialMoney(std::int64_t base) {
    return base * stage::randomInt(30, 70);
}

} // namespace vesko
