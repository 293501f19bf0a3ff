/*
 * Presses the eight download buttons of the dialog by handler name, closes it with the back action
 * and counts links, dialogs and sounds. It also opens the inner panel directly from its scene file
 * and compares the layouts.
 */
#include "Classes/common/MoreGamesDialog.hpp"

#include "Classes/common/MoreGamesNode.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using MoreGamesDialogTest = GameTest;

TEST_F(MoreGamesDialogTest, EachOfTheEightButtonsClicksAndAsksForItsLink) {
    open(MoreGamesDialog::openNode());
    for (const char* game : {"ROVELIN", "KESP", "VARN", "TOLP", "BRINTA", "VESKO", "QUARL", "NEBIT"}) {
        click(fmt::format("onDownload{}ButtonPressed", game));
    }
    EXPECT_EQ(links().links(), std::vector<std::string>(8, ""));
    EXPECT_EQ(dialogCount(), 1);

    back();
    EXPECT_EQ(dialogCount(), 0);
    // Eight buttons and the back action give nine clicks.
    EXPECT_EQ(sounds().effects(), std::vector<std::string>(9, ClickSound));
}

TEST_F(MoreGamesDialogTest, ThePanelOpensByItselfFromAFileWithThatRoot) {
    EXPECT_NE(MoreGamesNode::openNode("common/MoreGamesNode"), nullptr);
    // A root of another kind gives null instead of a wrongly typed node.
    EXPECT_EQ(MoreGamesNode::openNode("common/Panel"), nullptr);
}

TEST_F(MoreGamesDialogTest, Layout) {
    expectSoundLayouts("more-games", [&] { return open(MoreGamesDialog::openNode()); });
}

} // namespace
} // namespace vesko
