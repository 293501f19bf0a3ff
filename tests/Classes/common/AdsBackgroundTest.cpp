/*
 * Checks that the placeholder for adverts stretches its ground to its own size and keeps its
 * caption centred and scaled to fit.
 */
#include "Classes/common/AdsBackground.hpp"

#include "Classes/common/SceneOpener.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using AdsBackgroundTest = GameTest;

TEST_F(AdsBackgroundTest, ItsPicturesFollowItsSize) {
    auto* place = add(SceneOpener{}.openNode<AdsBackground>("common/AdsBackground"));
    const stage::Node* ground = named("backgroundSprite");
    stage::Node* caption = named("textSprite");
    EXPECT_EQ(ground->boundingBox(), place->contentRect());

    caption->setContentSize({200, 40});
    // The caption is resized first, because its scale is read after the place changes size. Here
    // the height decides: two thirds of 50, divided by 40, is 0.8333.
    place->setContentSize({480, 50});
    EXPECT_EQ(ground->boundingBox(), (stage::Rect{{}, {480, 50}}));
    EXPECT_EQ(caption->position(), (stage::Point{240, 25}));
    EXPECT_NEAR(caption->scale(), 0.8333, 0.0001);

    // Now the width decides: two thirds of 150 is 100, half of the caption's 200.
    place->setContentSize({150, 50});
    EXPECT_FLOAT_EQ(caption->scale(), 0.5f);
}

} // namespace
} // namespace vesko
