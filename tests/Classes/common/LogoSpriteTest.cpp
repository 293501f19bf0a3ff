/*
 * Checks the logo's letter mask as plain data, then the light that moves behind a clipping node,
 * and finally the drawn pixels. The mask test needs no game, while the other two step the clock by
 * hand and compare positions or colours at known times.
 */
#include "Classes/common/LogoSprite.hpp"

#include "libraries/stage/scene/ClippingNode.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::FieldsAre;
using LogoSpriteTest = GameTest;

TEST(LogoMask, KeepsItsForm) {
    const auto mask = LogoSprite::mask();
    ASSERT_EQ(mask.size(), 1012);
    EXPECT_THAT(mask.front(), FieldsAre(4280440, 606));
    EXPECT_THAT(mask.back(), FieldsAre(5880593, 370));
    for (const auto& [columns, row] : mask) {
        // The two ends of a run are packed into one number: 4280440 splits into first column 428
        // and last column 440.
        const std::div_t ends = std::div(int(columns), 10000);
        EXPECT_TRUE(5 <= ends.quot && ends.quot <= ends.rem && ends.rem <= 994) << columns;
        EXPECT_TRUE(370 <= row && row <= 606) << row;
    }
}

TEST_F(LogoSpriteTest, TheLightCrossesRestsAndStartsAgain) {
    auto* sprite = add(stage::Sprite::create());
    sprite->setContentSize({200, 100});
    LogoSprite::addLightShiningEffect(sprite);
    const stage::Node* light = find<stage::ClippingNode>(sprite)->children().front();
    EXPECT_EQ(light->position(), (stage::Point{400, 50}));

    step(0);
    // The light moves 200 points a second, from 400 through 0 at 2 s to -400 at 4 s. It still
    // rests there at 5.9 s, starts again from 400 at 6 s and so stands at 200 at 7 s.
    for (const auto& [seconds, x] : {std::pair{2.f, 0.f}, {2, -400}, {1.9f, -400}, {1.1f, 200}}) {
        step(seconds);
        EXPECT_NEAR(light->position().x, x, 0.1);
        EXPECT_NEAR(light->position().y, 50, 0.1);
    }
}

TEST_F(LogoSpriteTest, OnlyTheLettersLightUp) {
    restart(NarrowWindow);
    LogoSprite* logo = add(LogoSprite::openNode("common/LogoSprite"));
    logo->setNormalizedPosition(stage::Middle);
    logo->setScale(2);
    // The points are in the top sprite's own coordinates, so they are converted because the logo
    // is scaled and centred.
    const auto colourAt = [&](stage::Point point) { return pixel(named("topSprite")->toWorldSpace(point)); };
    const stage::Point onTheS{117, 32}, besideTheS{98, 33}, onACard{100, 75};
    // These colours must be read before any step moves the light, as they are the base for the
    // comparisons below.
    const stage::Color letter = colourAt(onTheS), gap = colourAt(besideTheS), card = colourAt(onACard);

    step(0);
    step(1.5f);
    expectSoundLayout("logo", logo);
    EXPECT_GT(colourAt(onTheS).blue, letter.blue + 30);
    EXPECT_EQ(colourAt(besideTheS), gap);
    EXPECT_EQ(colourAt(onACard), card);
}

} // namespace
} // namespace vesko
