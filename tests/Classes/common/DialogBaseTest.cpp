/*
 * Tests what dialogs have in common: their place and shade, the ways to close them, how they hold
 * back taps and when they are freed. Real dialogs stand in for the base class, opened and closed
 * as a player would do it. The last test covers links that are opened with a short delay and a
 * fallback.
 */
#include "Classes/common/DialogBase.hpp"

#include "Classes/common/AppRateDialog.hpp"
#include "Classes/common/InfoDialog.hpp"
#include "Classes/common/OutsideLink.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;

using DialogBaseTest = GameTest;

TEST_F(DialogBaseTest, EachDialogIsCentredOverAShadeAndTheBackKeyClosesTheTopOne) {
    auto* lower = open(AppRateDialog::openNode());
    auto* upper = open(InfoDialog::openNode());
    EXPECT_THAT(upper->worldBoundingBox().center(), isNear({240, 160}));
    EXPECT_EQ(findAll<stage::ColorLayer>().size(), 2);

    back();
    EXPECT_EQ(topDialog(), lower);
    // Each dialog brings its own shade and must take it away again; one left behind would keep the
    // screen dark.
    EXPECT_EQ(findAll<stage::ColorLayer>().size(), 1);
    EXPECT_THAT(sounds().effects(), ElementsAre(ClickSound));
    EXPECT_THAT(analytics().screens, ElementsAre("App rate dialog"));
}

TEST_F(DialogBaseTest, TheCloseButtonClicksOnceAndATapOutsideIsSilent) {
    open(AppRateDialog::openNode());
    click("onBackButtonPressed");
    EXPECT_EQ(dialogCount(), 0);

    open(AppRateDialog::openNode());
    tap(stage::Point{5, 5});
    settle();
    EXPECT_EQ(dialogCount(), 0);
    // One click sound for both closings: it comes from the button, not from the tap outside.
    EXPECT_THAT(sounds().effects(), ElementsAre(ClickSound));
}

TEST_F(DialogBaseTest, NoTapReachesWhatLiesBeneathEvenIfItCameLater) {
    open(InfoDialog::openNode());
    int presses = 0;
    // Added after the dialog and as large as the window, this widget would win the taps if the
    // order of arrival decided.
    auto* beneath = add(stage::Widget::create());
    beneath->setAnchor({0, 0});
    beneath->setContentSize(director().windowSize());
    beneath->setTouchEnabled(true);
    beneath->setClickListener([&](stage::Object*) { ++presses; });

    tap(stage::Point{5, 5});
    tap(stage::Point{240, 160});
    EXPECT_EQ(presses, 0);

    back();
    tap(stage::Point{5, 5});
    // The same tap now arrives, which proves that the widget could be hit and that the zero above
    // is due to the dialog.
    EXPECT_EQ(presses, 1);
}

TEST_F(DialogBaseTest, AHandlerThatClosesItsDialogRunsOnceForTwoTapsInAFrame) {
    int answers = 0;
    // The reference keeps the dialog alive after it hides, so it can be shown a second time. The
    // handler captures it by reference, not by a counted copy, and so doesn't make the dialog own
    // itself.
    const stage::Ref<InfoDialog> dialog = InfoDialog::openNode();
    dialog->addButton("info_dialog_ok", [&] {
        ++answers;
        dialog->hide();
    });
    for (const int showings : {1, 2}) {
        open(dialog.get());
        clickTwiceInOneFrame(named("leftButton"));
        // The count goes up by one per showing: the second tap of a frame finds the button spent,
        // but the next showing makes it work again.
        EXPECT_EQ(answers, showings);
        EXPECT_EQ(dialogCount(), 0);
    }
}

TEST_F(DialogBaseTest, ADialogIsFreedOnceItIsClosedOrIfItIsNeverShown) {
    const stage::WeakRef unshown{InfoDialog::openNode()};
    const stage::WeakRef shown{open(InfoDialog::openNode())};
    shown.lock()->hide();
    // Hiding a dialog that is already closing must do no harm.
    shown.lock()->hide();
    settle();
    EXPECT_EQ(unshown.lock(), nullptr);
    EXPECT_EQ(shown.lock(), nullptr);
}

using OutsideLinkTest = GameTest;

TEST_F(OutsideLinkTest, OpensAfterAMomentAndFallsBackOnlyOnFailure) {
    links().refuse([](std::string_view link) { return link == "app:refused"; });
    scene()->runAction(openLinkSoon("app:page", "https://unused.example"));
    scene()->runAction(openLinkSoon("app:refused", "https://web.example"));
    advance(0.05f);
    EXPECT_THAT(links().links(), ElementsAre());
    advance(0.1f);
    // The refused link is recorded as an attempt before its fallback, while the page that opened
    // leaves its own fallback unused.
    EXPECT_THAT(links().links(), ElementsAre("app:page", "app:refused", "https://web.example"));
}

} // namespace
} // namespace vesko
