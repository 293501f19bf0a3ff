/*
 * Checks that the statistics dialog reads its counters on entry, and which taps close it.
 */
#include "Classes/interfaces/home-scene/layer/StatisticsDialog.hpp"

#include "Classes/components/DataIds.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;
using StatisticsDialogTest = GameTest;

TEST_F(StatisticsDialogTest, ListsTheCountersAnewOnEachEntry) {
    // The reference keeps the dialog alive after it closes, so the same object can be opened again
    // with new counters.
    const stage::Ref<StatisticsDialog> dialog = open(StatisticsDialog::openNode());
    back();
    jw::set<WinCountData>(3);
    jw::set<LossCountData>(5);
    jw::set<InstantWinCountData>(1);
    open(dialog.get());
    // Changed while the dialog is open, so the texts on show have to switch over as well.
    setLanguage(Language::English);

    EXPECT_THAT(visibleTexts(),
                ElementsAre("Statistics", "Wins", "3", "Losses", "5", "Twos chopped", "0", "Instant wins", "1"));
    // Four rows lie between 220 and 100, 40 apart.
    EXPECT_EQ(showing("statistics_dialog_wins")->position(), (stage::Point{90, 220}));
    EXPECT_EQ(showing("statistics_dialog_instant_wins")->position(), (stage::Point{90, 100}));
    EXPECT_THAT(analytics().screens, ElementsAre("Statistics dialog", "Statistics dialog"));
}

TEST_F(StatisticsDialogTest, ItsButtonOrATapAnywhereOffThePanelClosesIt) {
    // The wide window leaves room beside the panel for the taps below.
    restart(WideWindow);
    open(StatisticsDialog::openNode());
    // A tap on the panel itself must not close it.
    click(showing("statistics_dialog_wins"));
    EXPECT_EQ(dialogCount(), 1);
    click("onBackButtonPressed");
    EXPECT_EQ(dialogCount(), 0);

    for (const float x : {20.f, 180.f}) {
        open(StatisticsDialog::openNode());
        tap(stage::Point{x, 160});
        settle();
        EXPECT_EQ(dialogCount(), 0) << x;
    }
}

TEST_F(StatisticsDialogTest, Layout) {
    jw::set<WinCountData>(1284);
    jw::set<LossCountData>(967);
    jw::set<InstantWinCountData>(31);
    expectSoundLayouts("statistics", [&] { return open(StatisticsDialog::openNode()); });
}

} // namespace
} // namespace vesko
