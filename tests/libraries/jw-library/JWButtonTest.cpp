/*
 * Checks the button by what it looks like and what it reports: the tests touch it at screen
 * points, then read back pixels, the zoom and the number of clicks. Colour effects, zoom and touch
 * callbacks are laid over a plain button with one red picture, and tests load a blue one where
 * they must tell two states apart.
 */
#include "libraries/jw-library/JWButton.hpp"

#include "libraries/jw-library/JWScale9SpriteWithHsv.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "tests/support/Props.hpp"
#include "tests/support/StageTest.hpp"

namespace jw::detail {
namespace {

using namespace support;
using stage::Color;
using stage::Point;
using stage::TextureSource;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Point Centre{200, 150};
/// Just beyond the right edge, unless the button is zoomed.
constexpr Point Fringe{253, 150};
/// Pure red without its colour.
constexpr Color Grey{79, 79, 79};

/// A red button of 100 points square.
class ExtendedButton : public StageTest {
protected:
    ExtendedButton() {
        addFrame("red.png", {9, 9}, Red);
        addFrame("blue.png", {9, 9}, Blue);
        // Just the normal state gets a picture. The 9-point frame is stretched to the button,
        // which covers 150 to 250 across and 100 to 200 upwards.
        button_ = add(ButtonEx::create("red.png", "", "", TextureSource::SheetFrame));
        button_->setContentSize({100, 100});
        button_->setPosition(Centre);
        button_->setClickListener([this](stage::Object*) { ++clicks_; });
    }

    float zoom() const { return button_->getContainer()->scale(); }

    ButtonEx* button_;
    int clicks_ = 0;
};

TEST_F(ExtendedButton, IsGreyWhileDisabledUnlessItHasAPictureForThat) {
    button_->setEnabled(false);
    // Set while the button is disabled, so it does not show until the button is enabled again.
    button_->setSaturation(0.5f);
    tap(Centre);
    EXPECT_EQ(clicks_, 0);
    EXPECT_THAT(pixel(Centre), looksLike(Grey));

    button_->loadTexture(stage::PressState::Disabled, "blue.png", TextureSource::SheetFrame);
    EXPECT_THAT(pixel(Centre), looksLike(Blue));

    button_->setEnabled(true);
    // Half the saturation lies midway between red and its grey: (255 + 79) / 2 = 167, and 79 / 2
    // is about 39.
    EXPECT_THAT(pixel(Centre), looksLike({167, 39, 39}));
}

TEST_F(ExtendedButton, BrightensBothPicturesOrOnlyThePressedOne) {
    button_->loadTexture(stage::PressState::Pressed, "blue.png", TextureSource::SheetFrame);
    button_->setBrightness(0.2f);
    press(Centre);
    // 0.2 * 255 = 51 is added to each channel, and blue stays at its limit of 255.
    EXPECT_THAT(pixel(Centre), looksLike({51, 51, 255}));

    button_->pressedStateBrightness(-0.2f);
    // The pressed picture now has its own value, 255 - 51 = 204, while the normal one keeps the
    // brightness set before.
    EXPECT_THAT(pixel(Centre), looksLike({0, 0, 204}));
    release(Centre);
    EXPECT_THAT(pixel(Centre), looksLike({255, 51, 51}));
}

TEST_F(ExtendedButton, ChildrenAndTheTouchAreaZoomWithAPress) {
    auto* child = stage::ColorLayer::create(Green, {100, 10});
    button_->addChild(child, 0, "stripe");
    EXPECT_EQ(button_->childByName("stripe"), child);
    tap(Fringe);
    EXPECT_EQ(clicks_, 0);

    press(Centre);
    EXPECT_NEAR(child->worldBoundingBox().size.width, 110, 0.01f);
    // A press zooms by 1.1, which moves the right edge from 250 to 255 and so past the fringe at
    // 253. The default tester still says no there, so the click below shows that the button tests
    // against its zoomed size.
    EXPECT_FALSE(ButtonEx::getDefaultHitTester()({.location = Fringe}, button_));
    move(Fringe);
    release(Fringe);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(zoom(), 1);
}

TEST_F(ExtendedButton, ThePressedActionAnimatesTheZoomUntilTheButtonIsDisabled) {
    button_->setPressedActionEnabled(true);
    button_->setZoomingDuration(1);

    press(Centre);
    advance(0.5f);
    // Halfway through the second, the zoom is halfway from 1 to 1.1.
    EXPECT_NEAR(zoom(), 1.05f, 0.005f);

    // Disabling ends the press and its animation, so the zoom is back at 1 and does not keep
    // running.
    button_->setEnabled(false);
    advance(0.2f);
    EXPECT_EQ(zoom(), 1);
}

TEST_F(ExtendedButton, ANewTextureShowsTheStateAnew) {
    step();
    button_->getRendererNormal()->setVisible(false);
    button_->loadNormalTexture("blue.png", TextureSource::SheetFrame);
    // A point near the corner shows that the new picture is not just visible again but also
    // stretched over the whole button.
    EXPECT_THAT(pixel(Centre + Point{45, 45}), looksLike(Blue));

    button_->loadNormalTexture("", TextureSource::SheetFrame);
    EXPECT_THAT(pixel(Centre), looksLike(Color::Black));
}

TEST_F(ExtendedButton, TheLastTouchCallbackHearsItsPhaseButNoMoveThatGoesNowhere) {
    std::vector<Point> heard;
    const auto note = [&](const stage::Touch& touch, stage::Event&) { heard.push_back(touch.location); };
    const auto stroke = [&] {
        press({200, 150});
        move({210, 150});
        stage::Event event;
        // This move ends where it began and must not be heard, which is why the first stroke below
        // records a single point.
        button_->onTouchMoved({.location = Centre, .previousLocation = Centre}, event);
        release({220, 150});
        return std::exchange(heard, {});
    };

    button_->setTouchMovedCallback(note);
    EXPECT_THAT(stroke(), ElementsAre(isNear({210, 150}, 1)));
    // The callbacks share one place: setting this one silences the one for moves.
    button_->setTouchBeganCallback(note);
    EXPECT_THAT(stroke(), ElementsAre(isNear({200, 150}, 1)));
    button_->setTouchEndedCallback(note);
    EXPECT_THAT(stroke(), ElementsAre(isNear({220, 150}, 1)));
    // The release lies outside the button, so the end of this touch is not reported.
    drag(Centre, {400, 150});
    EXPECT_TRUE(heard.empty());
}

TEST_F(ExtendedButton, ATouchWithinATouchWritesAssertionLines) {
    button_->setTouchBeganCallback(
        [this](const stage::Touch& touch, stage::Event& event) { button_->onTouchEnded(touch, event); });
    press(Centre);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("onTouchEnded"), HasSubstr("onTouchEnded")));
}

TEST_F(ExtendedButton, ACloneHasThePicturesAndTheCallbacksButNotTheSaturation) {
    int touches = 0;
    button_->setSaturation(0);
    button_->setZoomingDuration(2);
    button_->setTouchEndedCallback([&](const stage::Touch&, stage::Event&) { ++touches; });
    auto* clone = dynamic_cast<ButtonEx*>(add(button_->clone()));
    // With the original gone, the pixels and the tap below can only be the clone's. It is red and
    // not grey, so the saturation was not copied.
    button_->removeFromParent();

    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->getZoomingDuration(), 2);
    EXPECT_THAT(pixel(Centre + Point{45, 45}), looksLike(Red));
    tap(Centre);
    EXPECT_EQ(touches, 1);
}

} // namespace
} // namespace jw::detail
