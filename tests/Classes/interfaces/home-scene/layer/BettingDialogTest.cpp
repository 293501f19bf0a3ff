/*
 * Checks which stakes the betting dialog offers for a given sum of chips, which one it marks, and
 * when a choice is stored. The fixture writes the chips and the stored level first and then opens
 * the dialog, because the checks expect it to reflect both from the start. Choices are then read
 * back through BetLevelData and the position of the marker. The last group sits down at a table
 * instead, to see a change of stake reach a running deal.
 */
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"

#include "Classes/components/DataIds.hpp"
#include "libraries/stage/widgets/Text.hpp"
#include "tests/Classes/support/TableTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;

struct BettingDialogTest : GameTest {
    BettingDialog* openWith(long chips, std::size_t storedLevel, bool fromGame = false) {
        setMoney(chips);
        jw::set<BetLevelData>(storedLevel);
        return open(BettingDialog::openNode(fromGame));
    }

    // Levels count from zero, and the node names carry the same number, so level0Button is the
    // lowest stake.
    static stage::Widget* button(std::size_t level) {
        return named<stage::Widget>(fmt::format("level{}Button", level));
    }
    static stage::Text* label(std::size_t level) { return named<stage::Text>(fmt::format("level{}Label", level)); }

    // The stored level and the visible marker have to agree. The marker's centre is looked for
    // inside the button's box, so its exact place on the chip is left open.
    static void expectChosen(std::size_t level) {
        EXPECT_EQ(jw::get<BetLevelData>(), level);
        const stage::Node* marker = named("selectedLevelSprite");
        EXPECT_TRUE(marker->isVisibleInTree());
        EXPECT_TRUE(button(level)->containsWorldPoint(marker->worldBoundingBox().center())) << level;
    }
};

TEST_F(BettingDialogTest, ItOffersWhatTheMoneyCoversAndNeverRaisesTheStake) {
    // Here offered is how many levels are enabled, counted from the lowest, and chosen is the
    // smaller of stored and offered - 1. With 69'999 chips five levels are open, so a stored 7
    // falls to 4; one chip more opens a sixth and gives 5. A stored 0 stays 0 even with 2'000'000
    // chips.
    const struct {
        long money;
        std::size_t stored, offered, chosen;
    } cases[] = {{1000, 3, 1, 0}, {69'999, 7, 5, 4}, {70'000, 7, 6, 5}, {2'000'000, 0, 11, 0}, {9'000'000, 10, 11, 10}};

    for (const auto& [money, stored, offered, chosen] : cases) {
        SCOPED_TRACE(money);
        openWith(money, stored);
        expectChosen(chosen);
        for (std::size_t level = 0; level < BetLevelCount; ++level) {
            EXPECT_EQ(button(level)->isEnabled(), level < offered) << level;
            EXPECT_EQ(label(level)->style().color, level < offered ? stage::Color::White : stage::Color::Black);
        }
        // Closes this round's dialog, so that the lookups by name in the next round meet a single
        // one.
        back();
    }
}

TEST_F(BettingDialogTest, EachChipStoresTheStakeItShowsAtOnce) {
    // 2'500'000 chips cover all the levels, so the loop below can click through them.
    BettingDialog* dialog = openWith(2'500'000, 4);
    EXPECT_EQ(named<stage::Text>("moneyLabel")->string(), "2.5M");
    EXPECT_THAT(analytics().screens, ElementsAre("Betting dialog"));

    for (std::size_t level = 0; level < BetLevelCount; ++level) {
        EXPECT_EQ(label(level)->string(), formatMoney(getBettingMoneys()[level]));
        click(label(level));
        expectChosen(level);
    }

    // BetLevelCount is still accepted and leaves level 10 chosen; one more throws and must not
    // disturb that choice.
    dialog->select(BetLevelCount);
    EXPECT_THROW(dialog->select(BetLevelCount + 1), std::out_of_range);
    expectChosen(10);

    back();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(jw::get<BetLevelData>(), 10);
}

TEST_F(BettingDialogTest, BelowTheLowestStakeItCanOnlyBeClosed) {
    // One chip short of the 1000 that open level 0. No level can be marked, and the stored 3 is
    // kept rather than lowered.
    const BettingDialog* dialog = openWith(999, 3, true);
    EXPECT_FALSE(named("selectedLevelSprite")->isVisible());

    click(button(0));
    click("playButton");
    EXPECT_EQ(topDialog(), dialog);
    EXPECT_EQ(jw::get<BetLevelData>(), 3);

    click("onBackButtonPressed");
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(BettingDialogTest, TwoTapsOnPlayOpenTheTableOnce) {
    openWith(100'000, 2, true);
    // Both taps land before the first can take effect on screen, yet one sound and one visit to
    // the game scene may result. The chips stay untouched, since opening the table costs nothing.
    clickTwiceInOneFrame(showing("betting_dialog_ok"));
    EXPECT_THAT(sounds().effects(), Contains(ClickSound).Times(1));
    EXPECT_THAT(analytics().screens, ElementsAre("Betting dialog", "Game scene"));
    EXPECT_EQ(money(), 100'000);
}

using StakeAtTheTable = TableTest;

TEST_F(StakeAtTheTable, AChangeDuringADealAppliesToThatDeal) {
    setMoney(100'000);
    jw::set<BetLevelData>(0);
    sitDown({deals::humanWins()});
    ASSERT_TRUE(playToTurnIn(3));

    click("bettingButton");
    click("level2Button");
    back();
    EXPECT_EQ(named<stage::Text>("bettingLabel")->string(), "10K");

    ASSERT_TRUE(player.playDeal());
    // The win pays five times the stake chosen in mid-deal: 100'000 + 50'000 = 150'000. A deal
    // that held on to level 0 would pay by that level's stake.
    EXPECT_EQ(money(), 100'000 + 5 * 10'000);
}

TEST_F(BettingDialogTest, Layout) {
    expectSoundLayouts("stake", [&] { return openWith(123'456, 2); });
    back();
    expectSoundLayout("stake-rich", openWith(999'900'000, 10, true));
    back();
    expectSoundLayout("stake-broke", openWith(0, 0, true));
}

} // namespace
} // namespace vesko
