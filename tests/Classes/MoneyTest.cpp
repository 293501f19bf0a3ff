/*
 * Pins down how chip amounts are written, added and drawn at random, and what the rank tables
 * answer at and past their ends. Most tests run a table of inputs through one free function and
 * need no fixture. Only the rank names depend on the language, so an Installation is set up just
 * before they are looked up.
 */
#include "Classes/Money.hpp"

#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "Classes/GameUtils.hpp"
#include "tests/Classes/support/Installation.hpp"

namespace vesko {
namespace {

TEST(MoneyTest, TheShortFormHasAtMostFourDigits) {
    // Digits that don't fit are cut rather than rounded in cases such as 12,345, which gives
    // 12.34K, and 999,999, which gives 999.9K. INT64_MIN has no positive counterpart in 64 bits,
    // so plain negation would overflow; Q, a unit of 10^15, still leaves the four digits 9223.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {5, "5"},
        {100, "100"},
        {999, "999"},
        {1000, "1K"},
        {1050, "1.05K"},
        {-1500, "-1.5K"},
        {12'345, "12.34K"},
        {100'000, "100K"},
        {999'999, "999.9K"},
        {9'999'999, "10M"},
        {999'999'999, "1000M"},
        {1'234'000'000, "1.234B"},
        {7'000'000'000'000, "7T"},
        {INT64_MIN, "-9223Q"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(formatMoney(amount, false), text);
    }
    EXPECT_EQ(formatMoney(0, true), "±0");
    EXPECT_EQ(formatMoney(1500, true), "+1.5K");
    EXPECT_EQ(formatMoney(-1500, true), "-1.5K");
}

TEST(MoneyTest, TheLongFormGroupsDigitsByThree) {
    EXPECT_EQ(formatThousandMoney(999), "999");
    EXPECT_EQ(formatThousandMoney(-123'456'789), "-123.456.789");
}

TEST(MoneyTest, ASumOfChipsStopsAtTheEndsOfWhatIsStored) {
    using Limits = std::numeric_limits<long>;
    // A sum past either end of long stays at that end instead of overflowing, which would be
    // undefined for signed numbers. Steps back from an end still count in full: max plus -1 is max
    // - 1.
    const std::array<std::array<long, 3>, 6> cases{{
        {750, -1000, -250},
        {Limits::max() - 1, 1, Limits::max()},
        {Limits::max() - 1, 100'000, Limits::max()},
        {Limits::max(), -1, Limits::max() - 1},
        {Limits::min() + 1, -100'000, Limits::min()},
        {Limits::min(), 1, Limits::min() + 1},
    }};
    for (const auto& [money, change, sum] : cases) {
        EXPECT_EQ(addMoney(money, change), sum) << money << " " << change;
    }
}

TEST(MoneyTest, AComputerPlayerStartsWithThirtyToSeventyStakes) {
    std::set<std::int64_t> amounts;
    for (int draw = 0; draw < 5000; ++draw) {
        amounts.insert(generateInitialMoney(1000));
    }
    // With a stake of 1000, the whole stakes from 30 to 70 make 70 - 30 + 1 = 41 different
    // amounts. The 5000 draws leave practically no chance of missing one if they are spread
    // evenly.
    EXPECT_EQ(amounts.size(), 41u);
    EXPECT_EQ(*amounts.begin(), 30'000);
    EXPECT_EQ(*amounts.rbegin(), 70'000);
}

TEST(GameUtilsTest, TheTablesHoldAtAndBeyondTheirEnds) {
    using namespace GameUtils;
    // Levels on both sides of the range, -1 and 47, share the answer {10, 0}, while 46 is still
    // {9, 4}.
    const std::map<int, std::pair<int, int>> tiers{
        {-1, {10, 0}}, {2, {0, 2}}, {3, {1, 0}}, {46, {9, 4}}, {47, {10, 0}}};
    for (const auto& [level, tier] : tiers) {
        EXPECT_EQ(getVipInfo(level), tier) << level;
    }
    EXPECT_EQ(getColorVipText(14), (stage::Color{253, 229, 79}));
    EXPECT_EQ(getColorVipText(16), stage::Color::White);
    EXPECT_EQ(getSpriteRankFileName(2), "ToiBa.png");
    EXPECT_EQ(getSpriteRankFileName(-1), "ToiBon.png");
    EXPECT_EQ(getStarsFromRank(3), -1);
    EXPECT_EQ(getStarsFromRank(4), 0);

    const support::Installation installation;
    EXPECT_EQ(getNameVipText(9), "TITAN");
    LanguageSwitcher::getInstance()->changeLanguage(Language::English);
    EXPECT_EQ(getNameVipText(9), "TITANIUM");
    EXPECT_EQ(getNameVipText(10), "");
}

} // namespace
} // namespace vesko
