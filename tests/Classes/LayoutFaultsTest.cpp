/*
 * Checks layoutFaults by handing it small scenes that each contain one flaw and looking for the
 * message that names it.
 */
#include "tests/Classes/support/LayoutFaults.hpp"

#include "Classes/common/SceneOpener.hpp"
#include "tests/Classes/support/GameTest.hpp"
#include "tests/support/Props.hpp"

namespace support {
namespace {

using LayoutFaultsTest = GameTest;

// Every screen's test rests on this check, and would pass if it saw nothing.
TEST_F(LayoutFaultsTest, SeesEachKindOfFault) {
    // Each scene must break one rule and no other, since the matcher below accepts exactly one
    // message. In the first, font size 12 times scale 0.7 gives the 8.4 points of its message.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Text string="a" fontSize="12" scale="0.7"/>)", "8.4 points"},
        {R"(<Text string="far too long" fontSize="12" size="30 12"/>)", "is shown at"},
        {R"(<Text string="{null}"/>)", "has no translation"},
        {R"(<Label string="one two three" size="30 14"/>)", "overflows"},
        {R"(<Text string="wide" position="-98 0"/>)", "leaves the window"},
        {R"(<Text string="one"/><Text string="two" position="8 6"/>)", "overlaps"},
        {R"(<ButtonEx size="40 25"/>)", "is only"},
        {R"(<ButtonEx size="40 40" position="0 210"/>)", "leaves the window"},
        {R"(<MultilingualButton size="44 40" multilingual_key="video_dialog_watch"/>)", "wraps its title"},
    };
    const ResourceFolder resources;
    for (const auto& [elements, fault] : cases) {
        resources.writeScene("Sample", R"(<Node position="100 100">)" + elements + "</Node>");
        stage::Node* root = add(vesko::SceneOpener{}.read("Sample"));
        EXPECT_THAT(layoutFaults(root), testing::ElementsAre(testing::HasSubstr(fault))) << elements;
        // The same faulty root is measured again while hidden: what the player can't see must
        // yield no faults, so a screen may keep hidden parts that overlap.
        root->setVisible(false);
        EXPECT_THAT(layoutFaults(root), testing::IsEmpty()) << elements;
    }
}

} // namespace
} // namespace support
