/*
 * Opens the promotion dialog with different links and pictures and checks that a link is opened
 * only by the download button, and that a picture fills its frame whatever its proportions.
 */
#include "Classes/common/PromoteDialog.hpp"

#include "tests/Classes/support/GameTest.hpp"
#include "tests/support/Props.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;
using PromoteDialogTest = GameTest;

TEST_F(PromoteDialogTest, OnlyTheDownloadButtonOpensTheLinkAndOnlyOnce) {
    open(PromoteDialog::openNode("https://example.org/a", nullptr));
    back();
    open(PromoteDialog::openNode("https://example.org/b", nullptr));
    clickTwiceInOneFrame(named("onDownloadButtonPressed"));

    EXPECT_EQ(dialogCount(), 0);
    EXPECT_THAT(links().links(), ElementsAre("https://example.org/b"));
    // One sound is from the back action and one from the download button, so the second press in
    // the same frame has no effect.
    EXPECT_THAT(sounds().effects(), ElementsAre(ClickSound, ClickSound));
}

TEST_F(PromoteDialogTest, APictureOfAnyShapeFillsItsPlace) {
    // This picture is four times as tall as wide and the later one eight times as wide as tall, so
    // both must be stretched to fill the place.
    auto* dialog = open(PromoteDialog::openNode("", addFrame("tall.png", {57, 228}, Red)));
    const stage::Node* image = named("promoteImage");
    EXPECT_EQ(image->boundingBox(), image->parent()->contentRect());

    dialog->setSprite(addFrame("wide.png", {456, 57}, Blue));
    EXPECT_EQ(image->boundingBox(), image->parent()->contentRect());
    // The bounds alone would not show that the new picture is the one drawn.
    EXPECT_EQ(pixel(image->worldBoundingBox().center()), Blue);
}

TEST_F(PromoteDialogTest, Layout) {
    expectSoundLayouts("promote", [&] {
        return open(PromoteDialog::openNode("", stage::SpriteFrameCache::instance().frame("img-vesko.png")));
    });
}

} // namespace
} // namespace vesko
