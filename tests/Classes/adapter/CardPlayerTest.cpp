/*
 * Tests how a seat at the table turns points into chips and moves into icons. FakeSeat writes what
 * it is told to show into a diary, so the tests can check both the stored money and the order of
 * what the player sees. The bet level, lucky star and money are set through jw::set before the
 * points arrive.
 */
#include <limits>

#include "Classes/components/DataIds.hpp"
#include "tests/Classes/support/FakeSeat.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using support::FakeSeat;
using testing::ElementsAre;
using testing::IsEmpty;

class SeatAdapter : public support::GameTest {};

TEST_F(SeatAdapter, PaysPointsTimesTheStakeAndDoublesOnlyTheHumansLuckyWin) {
    const struct {
        unsigned seat;
        unsigned long betLevel;
        bool luckyStar;
        long points;
        long change;
    } cases[] = {
        {0, 0, false, -1, -1'000}, {0, 3, false, 5, 100'000}, {0, 3, true, 5, 200'000},
        {0, 3, true, -2, -40'000}, {4, 3, true, 5, 100'000},  {0, 10, true, 10, 40'000'000},
    };
    for (const auto& [index, betLevel, luckyStar, points, change] : cases) {
        jw::set<BetLevelData>(betLevel);
        jw::set<LuckyStarData>(luckyStar);
        jw::set<MoneyData>(500, index);
        FakeSeat seat{index};

        seat.onPointsChanged(index, points);

        EXPECT_EQ(jw::get<MoneyData>(index), 500 + change);
        EXPECT_THAT(seat.diary, ElementsAre(fmt::format("money {}", 500 + change), fmt::format("change {}", change)));
    }
}

TEST_F(SeatAdapter, AGainOnTheLargestSumOfChipsKeepsIt) {
    constexpr long Most = std::numeric_limits<long>::max();
    jw::set<BetLevelData>(3);
    for (const unsigned index : {HumanSeat, 4u}) {
        jw::set<MoneyData>(Most - 1, index);
        FakeSeat seat{index};
        seat.onPointsChanged(index, 5);
        // The stored sum stops at the largest long, only one chip above the start, yet the change
        // shown is still the full 5 * 20,000.
        EXPECT_EQ(jw::get<MoneyData>(index), Most);
        EXPECT_THAT(seat.diary, ElementsAre(fmt::format("money {}", Most), "change 100000"));
    }
}

TEST_F(SeatAdapter, LeavesTheMoneyAloneForNoPointsOrAnotherSeats) {
    const long before = money();
    FakeSeat seat{0};
    // Points meant for another seat leave no trace at all, while zero points of its own are shown
    // as a change without a new sum.
    seat.onPointsChanged(1, 5);
    EXPECT_THAT(seat.diary, IsEmpty());
    seat.onPointsChanged(0, 0);
    EXPECT_THAT(seat.diary, ElementsAre("change 0"));
    EXPECT_EQ(money(), before);
}

TEST_F(SeatAdapter, NamesTheIconOfAMoveAfterItsSuit) {
    FakeSeat seat{0};
    seat.ShowTrungText(0);
    seat.ShowTrungText(1);
    seat.ShowXoText(2);
    seat.ShowCupText(3);
    // Suit 4 gives the same ending as suit 0, so values from 4 on must not run past the four suit
    // names.
    seat.ShowXoText(4);
    EXPECT_THAT(seat.diary, ElementsAre("ico-trungbich.png", "ico-trungchuon.png", "ico-xoro.png", "ico-cupco.png",
                                        "ico-xobich.png"));
}

} // namespace
} // namespace vesko
