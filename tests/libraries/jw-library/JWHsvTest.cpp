/*
 * Checks colour adjustment twice: as plain matrix arithmetic, and as pixels drawn by sprites. The
 * matrix cases push single colours through saturation, brightness, contrast and hue matrices, and
 * through HsvProtocol, which combines its settings when `updateMatrix` is called. The sprite cases
 * place small squares along the bottom of the window and read pixels back, which shows whether
 * each sprite keeps its own matrix even when frames and program states are shared.
 */
#include "libraries/jw-library/JWColorMatrix.hpp"
#include "libraries/jw-library/JWScale9SpriteWithHsv.hpp"
#include "libraries/stage/graphics/Renderer.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "tests/support/StageTest.hpp"

namespace jw {
namespace {

using stage::Color;
using support::looksLike;
using Rgb = std::array<float, 3>;

// The colour is a copy, and the three results are written over it.
Rgb transformed(const stage::Matrix4& matrix, Rgb color) {
    transformRGB(matrix, color[0], color[1], color[2], color[0], color[1], color[2]);
    return color;
}

auto isNear(Rgb color) {
    return testing::Pointwise(testing::FloatNear(0.001f), color);
}

// The grey weights are 0.3086, 0.6094 and 0.082. Saturation 0.5 on green gives 0.5 * 0.6094 =
// 0.3047 everywhere, plus 0.5 in green itself. Contrast works around 0.5, so a factor of 2 takes
// 0.75 to 1.
TEST(ColorMatrix, GivesTheKnownColours) {
    const struct {
        stage::Matrix4 matrix;
        Rgb from;
        Rgb to;
    } cases[] = {
        {createSaturationMatrix(0), {1, 0, 0}, {0.3086f, 0.3086f, 0.3086f}},
        {createSaturationMatrix(0.5f), {0, 1, 0}, {0.3047f, 0.8047f, 0.3047f}},
        {createBrightnessMatrix(0.25f, 0, -0.5f), {0.5f, 0.5f, 0.5f}, {0.75f, 0.5f, 0}},
        {createContrastMatrix(0, 1, 2), {1, 0.2f, 0.75f}, {0.5f, 0.2f, 1}},
        {createShearZMatrix(2, 3), {1, 10, 100}, {1, 10, 132}},
        {createHueMatrix(180), {1, 0, 0}, {-0.383f, 0.617f, 0.617f}},
        // A third of a turn takes red toward green, less the grey that keeps its luminance.
        {createHueMatrix(120), {1, 0, 0}, {-0.3008f, 0.6992f, -0.3008f}},
        {createHueMatrix(77), {1, 1, 1}, {1, 1, 1}},
    };
    for (const auto& [matrix, from, to] : cases) {
        EXPECT_THAT(transformed(matrix, from), isNear(to));
    }
}

TEST(HsvProtocol, RebuildsOnlyAfterAChangeAndInOrder) {
    HsvProtocol hsv;
    EXPECT_TRUE(hsv.updateMatrix());
    EXPECT_THAT(transformed(hsv.getHsvMatrix(), {0.1f, 0.5f, 0.9f}), isNear({0.1f, 0.5f, 0.9f}));
    // Already the value in force, so nothing is marked as changed.
    hsv.setSaturation(1);
    EXPECT_FALSE(hsv.updateMatrix());

    hsv.setContrast(2);
    hsv.setBrightness(0.25f);
    hsv.setSaturation(0);
    hsv.updateSaturationMatrix();
    // Still the old matrix: setters alone do not touch it until `updateMatrix` runs.
    EXPECT_THAT(transformed(hsv.getHsvMatrix(), {1, 0, 0}), isNear({1, 0, 0}));
    EXPECT_TRUE(hsv.updateMatrix());
    // Red turns to grey 0.3086, brightness adds 0.25, and contrast doubles the distance from 0.5:
    // 0.0586 * 2 + 0.5 = 0.6172. With contrast before brightness it would be 0.3672.
    EXPECT_THAT(transformed(hsv.getHsvMatrix(), {1, 0, 0}), isNear({0.6172f, 0.6172f, 0.6172f}));
}

class HsvSprites : public support::StageTest {
protected:
    /// Ten points square, from `left` along the bottom of the window.
    Scale9SpriteWithHsv* addSquare(Color color, float left) {
        auto* frame = stage::SpriteFrame::create(stage::Texture::create({10, 10, color}));
        auto* sprite = add(Scale9SpriteWithHsv::createWithSpriteFrame(frame));
        sprite->setPosition({left + 5, 5});
        return sprite;
    }
};

TEST_F(HsvSprites, EachDrawsThroughItsOwnMatrix) {
    auto* plain = addSquare({255, 0, 0}, 0);
    auto* grey = addSquare({}, 10);
    auto* turned = addSquare({}, 20);
    // All three now share a frame and have been handed the same state, so the renderer can draw
    // them in one call as long as their settings agree.
    for (auto* sprite : {grey, turned}) {
        sprite->setFrame(plain->frame());
        sprite->setProgramState(nullptr);
        sprite->setProgramState(plain->programState());
    }
    step();
    EXPECT_EQ(director().renderer()->counters().drawCalls, 1);

    grey->setSaturation(0);
    turned->setHue(180);
    EXPECT_THAT(pixel({5, 5}), looksLike({255, 0, 0}));
    // 0.3086 * 255 is 79. For the half turn below, red falls under zero and is cut to 0, and the
    // others reach 0.617 * 255 = 157.
    EXPECT_THAT(pixel({15, 5}), looksLike({79, 79, 79}));
    EXPECT_THAT(pixel({25, 5}), looksLike({0, 157, 157}));
}

TEST_F(HsvSprites, AStateThatOutlivesItsSpriteAdjustsNothing) {
    auto* grey = addSquare({255, 0, 0}, 0);
    grey->setSaturation(0);
    auto* borrower = add(stage::Sprite::createWithTexture(stage::Texture::create({10, 10, Color{255, 0, 0}})));
    borrower->setPosition({15, 5});
    borrower->setProgramState(grey->createState());
    EXPECT_THAT(pixel({15, 5}), looksLike({79, 79, 79}));

    // The borrowed state must not read settings from a sprite that is gone, so the picture returns
    // to plain red.
    grey->removeFromParent();
    step();
    EXPECT_THAT(pixel({15, 5}), looksLike({255, 0, 0}));
}

// Brightness applies to the colour before alpha is multiplied in: red becomes (1, 0.5, 0.5), half
// of which is (128, 64, 64), and half of the blue background adds 50. A fully clear square
// therefore stays invisible. Opacity set on the sprite gives the same result as alpha in the
// picture.
TEST_F(HsvSprites, AdjustStraightColourAndLeaveAlphaAlone) {
    add(stage::ColorLayer::create({0, 0, 100}));
    addSquare(Color::Clear, 0)->setBrightness(0.5f);
    addSquare({255, 0, 0, 128}, 10)->setBrightness(0.5f);
    auto* faded = addSquare({255, 0, 0}, 20);
    faded->setBrightness(0.5f);
    faded->setOpacity(128);

    EXPECT_THAT(pixel({5, 5}), looksLike({0, 0, 100}));
    EXPECT_THAT(pixel({15, 5}), looksLike({128, 64, 114}));
    EXPECT_THAT(pixel({25, 5}), looksLike({128, 64, 114}));
}

TEST_F(HsvSprites, AreAsExactAsPlainOnesInTheFarCornerOfASheet) {
    stage::Image sheet{2048, 2048, Color::Black};
    // Stripes one pixel wide, so the smallest slip in texture coordinates would mix white and
    // black. They run on past the frame, which covers columns 2002 to 2043, and so its edges have
    // striped neighbours too.
    for (int x = 2000; x < 2048; x += 2) {
        for (int y = 2000; y < 2048; ++y) {
            sheet.at(x, y) = Color::White;
        }
    }
    const stage::Ref frame = stage::SpriteFrame::create(stage::Texture::create(sheet), {{2002, 2002}, {42, 42}});
    add(Scale9SpriteWithHsv::createWithSpriteFrame(frame))->setPosition({21, 21});
    for (int x = 0; x < 42; ++x) {
        EXPECT_THAT(pixel({float(x) + 0.5f, 5}), looksLike(x % 2 == 0 ? Color::White : Color::Black)) << x;
    }
}

} // namespace
} // namespace jw
