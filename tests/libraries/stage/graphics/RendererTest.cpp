/*
 * Draws small scenes and compares the resulting pixels, the number of draw calls, and whether a
 * frame was drawn at all. Tests build nodes with the helpers of the fixture, add them to the scene
 * and then sample points, mostly in the middle of a flat area. Scene coordinates start at the
 * bottom left with y upwards, while image rows count from the top, so tests that compare with an
 * Image turn y over. Colours worked out by blending are compared with looksLike instead of
 * exactly.
 */
#include "libraries/stage/graphics/Renderer.hpp"

#include <random>

#include "libraries/stage/graphics/RenderTarget.hpp"
#include "libraries/stage/scene/ClippingNode.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "libraries/stage/scene/DrawNode.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using support::looksLike;

constexpr Color Red{255, 0, 0};
constexpr Color Green{0, 255, 0};
constexpr Color Blue{0, 0, 255};

class Rendering : public support::StageTest {
protected:
    static const RenderCounters& counters() { return director().renderer()->counters(); }

    // The content size stretches the texture over the rectangle, whatever its own size in pixels,
    // so a picture of one pixel will do for a flat area.
    static Sprite* spriteAt(Texture* texture, const Rect& rect) {
        auto* sprite = Sprite::createWithTexture(texture);
        sprite->setContentSize(rect.size);
        sprite->setPosition(rect.center());
        return sprite;
    }

    static Texture* plain(Color color) { return Texture::create({1, 1, color}); }

    // Only the shape of the stencil counts. Its green must not show up in the picture.
    static ClippingNode* clipTo(std::initializer_list<Rect> rects) {
        auto* stencil = DrawNode::create();
        for (const Rect& rect : rects) {
            stencil->drawSolidRect(rect, Green);
        }
        return ClippingNode::create(stencil);
    }
};

TEST_F(Rendering, BlendsNormallyAndAdditively) {
    add(ColorLayer::create({0, 0, 200}));
    add(spriteAt(plain({200, 100, 0, 128}), {{0, 0}, {10, 10}}));
    Sprite* light = add(spriteAt(plain({200, 100, 0}), {{10, 0}, {10, 10}}));
    light->setBlend(Blend::Additive);
    light->setOpacity(128);
    add(spriteAt(plain({200, 100, 0}), {{20, 0}, {10, 10}}))->setColor({128, 255, 255});

    // Normal blending at alpha 128 takes half of each side: red 200 * 128/255 is about 100, and
    // blue 200 * 127/255 is about 100. The additive sprite adds its half and leaves the blue at
    // 200. The third is tinted, which halves only its red.
    EXPECT_THAT(pixel({5, 5}), looksLike({100, 50, 100}));
    EXPECT_THAT(pixel({15, 5}), looksLike({100, 50, 200}));
    EXPECT_THAT(pixel({25, 5}), looksLike({100, 100, 0}));
}

TEST_F(Rendering, ShrinksPicturesWithoutShimmerOrDarkFringes) {
    // One white pixel in four, among clear black ones.
    Image dots{96, 64};
    for (int y = 0; y < dots.height(); y += 2) {
        for (int x = 0; x < dots.width(); x += 2) {
            dots.at(x, y) = Color::White;
        }
    }
    add(ColorLayer::create(Red));
    add(spriteAt(Texture::create(dots), {{0, 0}, {13, 9}}));
    // A screen pixel covers about seven texels each way, so it averages to a quarter of white over
    // red: green and blue become 255/4, about 64. Red must stay at 255; it would drop if the black
    // of the clear texels leaked in. Single samples would give plain red or plain white.
    for (const float x : {1.5f, 2.5f, 7.5f}) {
        EXPECT_THAT(pixel({x, 4.5f}), looksLike({255, 64, 64}));
    }
}

TEST_F(Rendering, GathersSpritesOfOneTextureUnlessThatWouldChangeThePicture) {
    const std::array colors{Red, Green, Blue};
    // The references keep the textures alive when the children are removed, since the second half
    // uses them again.
    const std::array<Ref<Texture>, 3> textures{plain(Red), plain(Green), plain(Blue)};
    for (int i = 0; i < 30; ++i) {
        add(spriteAt(textures[i % 3], {{10.0f * i, 0}, {10, 10}}));
    }
    step();
    // The sprites take turns between three textures but do not overlap, so they can be regrouped
    // into one call per texture.
    EXPECT_EQ(counters().drawCalls, 3);
    scene()->removeAllChildren();

    // A heap of rectangles must look as if each were painted in its turn.
    Image expected{480, 320, Color::Black};
    // A fixed seed gives the same heap on every run.
    std::mt19937 random{1};
    for (int i = 0; i < 300; ++i) {
        // The ranges keep each square inside the 480 by 320 picture: left + side is at most 439 +
        // 40 = 479, and top + side at most 279 + 40 = 319.
        const int left = random() % 440, top = random() % 280, side = 1 + random() % 40, kind = random() % 3;
        add(spriteAt(textures[kind], {{float(left), float(320 - top - side)}, {float(side), float(side)}}));
        for (int y = top; y < top + side; ++y) {
            std::ranges::fill(expected.row(y).subspan(left, side), colors[kind]);
        }
    }
    EXPECT_TRUE(screenshot() == expected);
    // Correct order alone is not enough: painting the 300 squares one by one would pass the
    // comparison above but fail here.
    EXPECT_LT(counters().drawCalls, 60);
}

TEST_F(Rendering, ClipsNestAndLeaveNoTrace) {
    // The outer mask overlaps itself, and the inner one sticks out of it.
    ClippingNode* outer = add(clipTo({{{0, 0}, {30, 10}}, {{20, 0}, {20, 10}}}));
    ClippingNode* inner = clipTo({{{10, 0}, {50, 10}}});
    inner->addChild(ColorLayer::create(Blue));
    outer->addChild(ColorLayer::create(Red));
    outer->addChild(inner);
    outer->addChild(spriteAt(plain(Green), {{30, 0}, {20, 10}}));

    // A later clip must not find the earlier masks; its own is a picture with a clear left half.
    Image half{2, 1};
    half.at(1, 0) = Color::White;
    add(ClippingNode::create(spriteAt(Texture::create(half), {{60, 0}, {20, 10}})))
        ->addChild(ColorLayer::create(Color::White));

    // The samples lie 10 points apart. The outer mask spans 0 to 40 and the inner one 10 to 60, so
    // blue shows from 10 to 40 only, and green, added last, covers it from 30. The overlap at 20
    // to 30 must count as inside, not cancel itself out. The picture mask spans 60 to 80, and only
    // its right half lets white through.
    const Color expected[] = {Red, Blue, Blue, Green, Color::Black, Color::Black, Color::Black, Color::White};
    for (float x = 5; const Color color : expected) {
        EXPECT_THAT(pixel({x, 5}), looksLike(color)) << x;
        x += 10;
    }
    EXPECT_THAT(pixel({5, 15}), looksLike(Color::Black));
}

TEST_F(Rendering, DrawsLinesOfTheirWidthInTheNodesSpace) {
    DrawNode* lines = add(DrawNode::create(2));
    lines->drawLine({5, 0}, {5, 20}, Red);
    lines->setScale(2);
    // Scaling doubles the width as well as the length: the line now runs along x = 10, is 4 points
    // wide and covers x from 8 to 12 and y from 0 to 40. Two samples lie just inside these edges
    // and two just outside.
    EXPECT_THAT(pixel({8.5f, 39.5f}), looksLike(Red));
    EXPECT_THAT(pixel({11.5f, 0.5f}), looksLike(Red));
    EXPECT_THAT(pixel({12.5f, 20}), looksLike(Color::Black));
    EXPECT_THAT(pixel({10, 40.5f}), looksLike(Color::Black));
}

TEST_F(Rendering, DrawsAFrameOnlyWhenSomethingInItChanged) {
    constexpr std::string_view Vertex = R"(uniform mat4 u_projection; attribute vec4 a_position;
        void main() { gl_Position = u_projection * a_position; })";
    constexpr std::string_view Fragment = R"(uniform mediump float u_red; uniform mediump vec2 u_others;
        void main() { gl_FragColor = vec4(u_red, u_others, 1.0); })";
    Sprite* sprite = add(spriteAt(plain(Red), {{0, 0}, {10, 10}}));
    // The reference keeps the state alive until the sprite is given it, in the fifth change.
    const Ref state = ProgramState::create(Program::create(Vertex, Fragment));
    state->setUniform("u_others", Point{0, 1});

    const std::function<void()> changes[] = {
        [&] { sprite->setPositionX(6); },
        [&] { sprite->setOpacity(254); },
        [&] { sprite->setFrame(make<SpriteFrame>(plain(Green), sprite->frame()->pixels())); },
        [&] {
            sprite->setContentSize({10, 10});
        },
        [&] { sprite->setProgramState(state); },
        [&] { state->setUniform("u_red", 0.5f); },
    };
    step();
    for (const auto& change : changes) {
        change();
        // A step reports whether it drew. The first after a change must draw, and the second must
        // find nothing new.
        EXPECT_TRUE(director().step(0));
        EXPECT_FALSE(director().step(0));
    }
    // The shader's output replaces the texture's colour: u_red at 0.5 gives 128, and u_others
    // gives 0 and 255.
    EXPECT_THAT(pixel({5, 5}), looksLike({128, 0, 255}));

    EXPECT_EQ(Program::create(Vertex, "void main() { nonsense }"), nullptr);
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("Cannot build a program")));
}

TEST_F(Rendering, DrawsToATargetThatReadsUprightAndCanBeShown) {
    RenderTarget target{4, 4};
    DrawList list;
    const auto fillTopLeft = [&](Color color) {
        list.reset(1);
        // The list is 100 points wide and high on a target of 4 by 4 pixels, so this clip leaves
        // the upper left 2 by 2 pixels. The quad itself would fill the whole target.
        list.beginClip({}, {{0, 50}, {50, 50}});
        list.use({});
        list.add(Quad::of({}, {{}, {100, 100}}, color));
        list.endClip();
        director().renderer()->drawTo(target, list, {100, 100});
    };

    fillTopLeft(Red.withAlpha(128));
    // Row 0 is the top of the image, and half-transparent red must read back with its full red
    // value.
    EXPECT_EQ(target.image().at(0, 0), Red.withAlpha(128));
    EXPECT_EQ(target.image().at(0, 3), Color::Clear);

    add(spriteAt(target.texture(), {{0, 0}, {40, 40}}));
    step();
    fillTopLeft(Blue);
    // No node has changed since the last step, so only the new contents of the target can cause
    // this frame.
    EXPECT_TRUE(director().step(0));
    EXPECT_THAT(pixel({5, 35}), looksLike(Blue));
}

TEST_F(Rendering, ATextureThatOutlivesItsViewLeavesTheNextOneAlone) {
    Ref<Sprite> survivor = add(spriteAt(plain(Red), {{0, 0}, {10, 10}}));
    step();
    restart();
    add(spriteAt(plain(Green), {{0, 0}, {10, 10}}));
    step();
    // Graphics contexts may hand out the same texture numbers. The old texture is let go only once
    // the new one is in use, when deleting by number alone could hit the green one.
    survivor = nullptr;
    EXPECT_THAT(pixel({5, 5}), looksLike(Green));
}

} // namespace
} // namespace stage
