/*
 * Opens the info dialog as a bare hint, as a notice and as a question, then checks the visible
 * texts, the button positions, the sounds and what closes it. The tests share question(), whose
 * left button reports through the fixture's press counter, so a press can be told apart from a
 * close.
 */
#include "Classes/common/InfoDialog.hpp"

#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;

struct InfoDialogTest : GameTest {
    /// The left button counts its presses, and the right one closes the dialog.
    InfoDialog* question() {
        return InfoDialog::openNode()
            ->setContent("info_dialog_abort_game", {"20M"})
            ->addButton("info_dialog_new_game", [this] { ++presses; })
            ->addButton("info_dialog_continue", {});
    }

    int presses = 0;
};

TEST_F(InfoDialogTest, ShowsTheButtonsThatWereAdded) {
    open(InfoDialog::openNode()->setContent("lucky_star_hint"));
    // Without a button neither button's text shows, so the content is the only visible text.
    EXPECT_THAT(visibleTexts(), ElementsAre(text("lucky_star_hint")));
    back();

    InfoDialog::showNotice("received_money_with_amount", {"20000"});
    settle();
    EXPECT_THAT(visibleTexts(), ElementsAre(text("received_money_with_amount", {"20000"}), text("info_dialog_ok")));
    EXPECT_EQ(named("leftButton")->position(), (stage::Point{0, 30}));
    back();

    open(question());
    EXPECT_EQ(visibleTexts().size(), 3);
    // A lone button sits at x 0, and a second one moves the pair to -45 and 45.
    EXPECT_EQ(named("leftButton")->position(), (stage::Point{-45, 30}));
    EXPECT_EQ(named("rightButton")->position(), (stage::Point{45, 30}));
}

TEST_F(InfoDialogTest, OnlyAnEmptyActionClosesIt) {
    open(question());
    click("leftButton");
    click("leftButton");
    tap(stage::Point{5, 5});
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(dialogCount(), 1);

    click("rightButton");
    EXPECT_EQ(dialogCount(), 0);
    // Two left presses and one right press make three sounds, so the tap at 5, 5 neither closes
    // the dialog nor clicks.
    EXPECT_THAT(sounds().effects(), ElementsAre(ClickSound, ClickSound, ClickSound));
}

TEST_F(InfoDialogTest, RefusesAThirdButton) {
    EXPECT_THROW(question()->addButton("info_dialog_ok", {}), std::out_of_range);
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("addButton")));
}

TEST_F(InfoDialogTest, Layout) {
    expectSoundLayouts("info-question", [&] { return open(question()); });
    expectSoundLayouts("info-notice", [&] {
        return open(InfoDialog::openNode()->setContent("lucky_star_hint")->addButton("info_dialog_ok", {}));
    });
}

} // namespace
} // namespace vesko
