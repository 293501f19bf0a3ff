/*
 * Checks the look of the exit dialog and how it grows around the space kept for an ad.
 */
#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"

#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using stage::Size;

using ExitDialogTest = GameTest;

TEST_F(ExitDialogTest, LooksSound) {
    expectSoundLayouts("exit", [&] { return open(ExitDialog::openNode()); });
}

TEST_F(ExitDialogTest, GrowsAroundAnAdOfAFittingSize) {
    // In this window, and before the dialog is scaled to it, a point is a density-independent pixel.
    const stage::Ref<ExitDialog> dialog = ExitDialog::openNode();
    // Each pair is the wanted and the granted size. Too small is raised to 280 by 132, too large
    // is cut to 1200 by 600, and 300 by 140 passes unchanged. The dialog adds 30 to the width and
    // 100 to the height, so the last one becomes 330 by 240.
    const std::pair<Size, Size> cases[] = {
        {{100, 70}, {280, 132}}, {{2000, 900}, {1200, 600}}, {{300, 140}, {300, 140}}};
    for (const auto& [wanted, granted] : cases) {
        dialog->resizeAdsSpace(wanted);
        dialog->calculateAdsSpace();
        EXPECT_EQ(named("adsSpace", dialog)->contentSize(), granted);
        EXPECT_EQ(named("reservedForAds", dialog)->contentSize(), granted);
        EXPECT_EQ(dialog->contentSize(), (Size{granted.width + 30, granted.height + 100}));
    }
    expectSoundLayout("exit-with-ad", open(dialog.get()));

    // The width of 200 is raised to 250, while the height of 90 stands.
    dialog->resize({200, 90});
    EXPECT_EQ(named("backgroundSprite")->contentSize(), (Size{250, 90}));
}

} // namespace
} // namespace vesko
