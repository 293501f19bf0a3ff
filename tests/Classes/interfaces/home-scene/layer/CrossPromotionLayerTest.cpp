/*
 * Drives the promotion panel that slides in from the right edge of the window: its tab, the taps
 * that close it, the places of its tiles and the gleam on the tab. Tests add the layer, tap, and
 * advance time far enough for the slide to finish before they ask whether it is open.
 */
#include "Classes/interfaces/home-scene/layer/CrossPromotionLayer.hpp"

#include "Classes/interfaces/home-scene/layer/PromotionButton.hpp"
#include "libraries/stage/scene/ClippingNode.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;

struct CrossPromotionLayerTest : GameTest {
    CrossPromotionLayer* addLayer() { return add(CrossPromotionLayer::openNode(), 2); }

    void tapAndWait(auto target) {
        tap(target);
        advance(0.2f);
    }

    // Besides answering, it checks that the first colour layer is visible exactly while the panel
    // is in. Call it once a slide has ended, because a panel still on its way already counts as
    // slid in.
    bool isOpen() {
        const bool slidIn = find<CrossPromotionLayer>()->position().x < director().windowSize().width - 1;
        EXPECT_EQ(findAll<stage::ColorLayer>().at(0)->isVisible(), slidIn);
        return slidIn;
    }
};

TEST_F(CrossPromotionLayerTest, LooksSound) {
    expectSoundLayouts("cross-promotion", [&] {
        CrossPromotionLayer* layer = addLayer();
        tapAndWait(named("activeButton"));
        // Added to the 0.2 seconds of tapAndWait, so that the picture is taken of a panel at rest.
        advance(0.5f);
        return layer;
    });
}

TEST_F(CrossPromotionLayerTest, TheTabSlidesItInAndTheTabOrATapOutsideSlidesItOut) {
    const CrossPromotionLayer* layer = addLayer();
    const stage::Point outside{20, 20};
    // A tap outside must not open a panel that is closed.
    tapAndWait(outside);
    EXPECT_FALSE(isOpen());

    // Two taps in one frame both sound, but the panel ends open; the second does not undo the
    // first. Taps that are a slide apart do toggle it, as the end of this test shows.
    clickTwiceInOneFrame(named("activeButton"));
    advance(0.3f);
    EXPECT_TRUE(isOpen());
    EXPECT_NEAR(layer->worldBoundingBox().right(), director().windowSize().width, 0.01);
    EXPECT_THAT(sounds().takeEffects(), ElementsAre(ClickSound, ClickSound));

    // Taps inside the panel keep it open, and of these two just one makes a sound.
    tapAndWait(showing("promote_panel_title"));
    tapAndWait(showing("promote_title_varn"));
    EXPECT_TRUE(isOpen());
    EXPECT_THAT(sounds().takeEffects(), ElementsAre(ClickSound));

    tapAndWait(outside);
    EXPECT_FALSE(isOpen());
    tapAndWait(named("activeButton"));
    tapAndWait(named("activeButton"));
    EXPECT_FALSE(isOpen());
}

TEST_F(CrossPromotionLayerTest, TheTilesStandInTwoColumnsFromTheBottomUp) {
    CrossPromotionLayer* layer = addLayer();
    // The tiles are collected once, when the lambda is made, so it serves until the list is
    // updated. It expects a tile for the promotion asked for.
    const auto placeOf = [tiles = findAll<PromotionButton>()](CrossPromotion promotion) {
        return (*std::ranges::find(tiles, promotion, &PromotionButton::getPromotion))->position();
    };
    EXPECT_THAT(placeOf(CrossPromotion::Drune), isNear({44, 32}));
    EXPECT_THAT(placeOf(CrossPromotion::Varn), isNear({132, 32}));
    EXPECT_THAT(placeOf(CrossPromotion::Tolp), isNear({44, 128}));
    EXPECT_THAT(placeOf(CrossPromotion::Selvora), isNear({132, 128}));

    // An empty list has to clear away the tiles that were there before.
    layer->updateItemList({});
    EXPECT_EQ(find<PromotionButton>(), nullptr);
}

TEST_F(CrossPromotionLayerTest, TheGleamCrossesTheTabEveryThreeAndAHalfSeconds) {
    addLayer();
    const stage::Node* light = find<stage::ClippingNode>()->children().front();
    // Samples the gleam at 0.75 seconds, while it is moving. At 2.75 it rests at the tab's far
    // end, and at 4.25, which is 0.75 + 3.5, it is back at the first sample.
    advance(0.75f);
    const stage::Point onTheWay = light->position();
    advance(2);
    EXPECT_THAT(light->position(), isNear({named("activeButton")->contentSize().width, 0}));
    advance(1.5f);
    EXPECT_THAT(light->position(), isNear(onTheWay, 0.1f));
}

} // namespace
} // namespace vesko
