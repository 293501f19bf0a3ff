/*
 * Checks the daily gift: its size, the wait between claims, when the dialog opens unasked, and how
 * damaged stored values are read. Time is the wall clock, which the tests fix to a chosen second
 * before they open the dialog or ask the manager. A claim changes the chips, the streak and the
 * claim time, and the next opening derives the gift or the countdown from the last two. Calling
 * restart between steps shows what was really stored.
 */
#include <limits>

#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardManager.hpp"
#include "libraries/stage/base/Clock.hpp"
#include "libraries/stage/widgets/Text.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using stage::WallClock;
using testing::ElementsAre;

// An arbitrary moment in seconds; the tests depend on distances from it.
constexpr std::int64_t Start = 1'800'000'000;

struct DailyRewardTest : GameTest {
    // The clock is fixed first, since the dialog decides between gift and countdown by the time it
    // finds.
    DailyRewardDialog* openAt(std::int64_t time) {
        WallClock::fix(time);
        return open(DailyRewardDialog::openNode());
    }

    void claimAt(std::int64_t time) {
        openAt(time);
        click("btnReceive");
    }

    /// Whether the home screen's later visits would open it.
    bool opensByItselfAt(std::int64_t time) {
        WallClock::fix(time);
        DailyRewardManager::getInstance()->tryShow();
        settle();
        // A dialog that did open is left open, so the caller goes on to claim or close it.
        return topDialog<DailyRewardDialog>() != nullptr;
    }

    // One label serves both states: it holds the gift when that is due and the remaining time when
    // it is not.
    static std::string shown() { return named<stage::Text>("txtMoneyReward")->string(); }
};

TEST_F(DailyRewardTest, TwoTapsClaimOnceAndTheClaimOutlastsTheRun) {
    setMoney(987'654'321);
    // A streak from before the first opening does not count.
    jw::set<DailyStreakData>(5);
    openAt(Start);
    EXPECT_EQ(shown(), "50K CHIP");
    EXPECT_THAT(analytics().screens, ElementsAre("Daily reward dialog"));

    // Counted after the opening, so that whatever the opening itself stores is left out.
    const int writesBefore = writes().writeCount();
    clickTwiceInOneFrame(named("btnReceive"));
    EXPECT_EQ(writes().writeCount(), writesBefore + 1) << "The chips, the streak and the time are stored as one";
    EXPECT_EQ(dialogCount(), 0);

    restart();
    // 987'654'321 + 50'000, paid once. The streak becomes 1, neither 6 from the old value nor 2
    // from the second tap.
    EXPECT_EQ(money(), 987'704'321);
    EXPECT_EQ(jw::get<DailyStreakData>(), 1);
    openAt(Start + 10);
    EXPECT_EQ(shown(), "23:59:50");
}

TEST_F(DailyRewardTest, AGiftOnTheLargestSumOfChipsKeepsIt) {
    // No chip can be added here without overflowing, so the balance must stay at the limit instead
    // of wrapping to a negative number.
    setMoney(std::numeric_limits<long>::max());
    claimAt(Start);
    restart();
    EXPECT_EQ(money(), std::numeric_limits<long>::max());
}

TEST_F(DailyRewardTest, TheRewardGrowsToItsCeilingAndMissedDaysDoNotSetItBack) {
    std::int64_t time = Start;
    // The first step is 10K, later ones are 5K, and the tenth claim reaches 100K, where the gift
    // stays.
    for (const long thousands : {50, 60, 65, 70, 75, 80, 85, 90, 95, 100, 100}) {
        // Emptied for each round, so the balance afterwards is that round's gift alone.
        setMoney(0);
        openAt(time);
        EXPECT_EQ(shown(), fmt::format("{}K CHIP", thousands));
        click("btnReceive");
        EXPECT_EQ(money(), thousands * 1000);
        // A week passes after the 65K gift, and the next is still 70K.
        time += thousands == 65 ? 7 * Day : Day;
    }
}

TEST_F(DailyRewardTest, TheCountdownLocksTheRewardUntilItRunsOut) {
    claimAt(Start);
    setMoney(0);
    openAt(Start + Day - 2);
    // A press during the countdown pays nothing and leaves the dialog open.
    click("btnReceive");
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(shown(), "00:00:02");
    advance(1);
    EXPECT_EQ(shown(), "00:00:01");
    const stage::Node* light = named("roundLight");
    EXPECT_FALSE(light->isVisible());

    // The countdown ends while the dialog is open, and the gift has to appear without reopening
    // it.
    advance(1);
    EXPECT_EQ(shown(), "60K CHIP");
    EXPECT_TRUE(light->isVisible());
    const float angle = light->rotation();
    advance(2.5f);
    // A quarter turn in 2.5 seconds means 36 degrees a second; the tolerance of 4 degrees allows
    // for about a tenth of a second.
    EXPECT_NEAR(light->rotation() - angle, 90, 4);
    click("btnReceive");
    EXPECT_EQ(money(), 60'000);
}

TEST_F(DailyRewardTest, AClockSetBackLengthensTheWait) {
    claimAt(Start);
    openAt(Start - 3661);
    // The day's 86'400 seconds plus 3661 make 90'061, which is 25:01:01.
    EXPECT_EQ(shown(), "25:01:01");
    back();
    openAt(Start - 10'000 * Day);
    // Hours are not folded into days: 10'000 * 24 + 24 = 240'024.
    EXPECT_EQ(shown(), "240024:00:00");
}

TEST_F(DailyRewardTest, AHandEditedStreakOrTimeGivesTheGiftOfASoundFile) {
    constexpr std::int64_t Now = Start + 2 * Day;
    const std::string countdown = "24:00:00";
    // The streak rows keep the claim at Start, two days old, so a gift is due and its size shows
    // how the streak was read: too large gives the ceiling, zero or less the first gift. The time
    // rows keep a streak of 1, hence 60K. Just the row that stores Now is a believable recent
    // claim and has to wait; the largest number is not taken for a claim in the far future.
    const struct {
        jw::DataId id;
        std::string stored, offered;
        long paid;
    } cases[] = {
        {DailyStreakData::Id, "9", "100K CHIP", 100'000},
        {DailyStreakData::Id, "2147483647", "100K CHIP", 100'000},
        {DailyStreakData::Id, "0", "50K CHIP", 50'000},
        {DailyStreakData::Id, "-1", "50K CHIP", 50'000},
        {DailyStreakData::Id, "-2147483648", "50K CHIP", 50'000},
        {DailyRewardTimeData::Id, "0", "60K CHIP", 60'000},
        {DailyRewardTimeData::Id, std::to_string(Now), countdown, 0},
        {DailyRewardTimeData::Id, "-1", "60K CHIP", 60'000},
        {DailyRewardTimeData::Id, "-9223372036854775808", "60K CHIP", 60'000},
        {DailyRewardTimeData::Id, "9223372036854775807", "60K CHIP", 60'000},
    };
    for (const auto& [id, stored, offered, paid] : cases) {
        SCOPED_TRACE(std::to_string(id) + ": " + stored);
        // As after the first claim, and then as an editor of the file would leave it.
        jw::set<DailyRewardResetData>(false);
        jw::set<DailyStreakData>(1);
        jw::set<DailyRewardTimeData>(Start);
        // Writes the text straight under the id, past the typed setters, so that the restart has
        // to parse it.
        jw::detail::set0(id, "", stored);
        restart();
        setMoney(0);
        openAt(Now);
        EXPECT_EQ(shown(), offered);
        click("btnReceive");
        EXPECT_EQ(money(), paid);

        // Holds for the waiting row too: nothing was claimed there, but its stored time is Now.
        restart();
        openAt(Now);
        EXPECT_EQ(shown(), countdown) << "The next gift is a day away";
    }
}

TEST_F(DailyRewardTest, ItOpensByItselfAtFirstAndADayAfterAClaim) {
    ASSERT_TRUE(opensByItselfAt(Start));
    click("onBackButtonPressed");
    // Unclaimed, the first reward still waits behind its button.
    EXPECT_FALSE(opensByItselfAt(Start));
    // Opened the way the button does it, since the manager no longer shows this gift. The wait
    // runs from here and ends at exactly Start + Day, not a second earlier.
    claimAt(Start);

    EXPECT_FALSE(opensByItselfAt(Start + Day - 1));
    EXPECT_TRUE(opensByItselfAt(Start + Day));
}

TEST_F(DailyRewardTest, AClaimTimeThatNoClockTellsIsLongPastAndTheStreakGoesOnFromIt) {
    for (const char* stored : {"-1", "253402300800", "soon", ""}) {
        SCOPED_TRACE(stored);
        // After two claims, and then as an editor of the file would leave it.
        jw::set<DailyRewardResetData>(false);
        jw::set<DailyStreakData>(2);
        jw::detail::set0(DailyRewardTimeData::Id, "", stored);
        setMoney(0);

        // The streak of 2 survives the unusable time, so the third gift, 65K, is due.
        const std::int64_t day = Start + 10 * Day;
        restart();
        ASSERT_TRUE(opensByItselfAt(day));
        EXPECT_EQ(shown(), "65K CHIP");
        back();
        restart();
        ASSERT_TRUE(opensByItselfAt(day + 60)) << "Unclaimed, it is as due as after an old claim";
        click("btnReceive");
        EXPECT_EQ(money(), 65'000);

        // The claim was made at day + 60, so at day + Day - 1 there are 61 seconds left.
        restart();
        EXPECT_FALSE(opensByItselfAt(day + Day - 1));
        openAt(day + Day - 1);
        EXPECT_EQ(shown(), "00:01:01") << "The wait runs from the claim";
        back();
        EXPECT_TRUE(opensByItselfAt(day + Day + 60));
        EXPECT_EQ(shown(), "70K CHIP");
        click("btnReceive");
        // 65'000 from the first claim plus 70'000 from the second.
        EXPECT_EQ(money(), 135'000);
    }
}

TEST_F(DailyRewardTest, Layout) {
    claimAt(Start);
    expectSoundLayouts("daily-waiting", [&] { return openAt(Start + 4000); });
    // With nine claims behind it the dialog shows the ceiling of 100K, its widest gift.
    jw::set<DailyStreakData>(9);
    expectSoundLayouts("daily", [&] { return openAt(Start + Day); });
}

} // namespace
} // namespace vesko
