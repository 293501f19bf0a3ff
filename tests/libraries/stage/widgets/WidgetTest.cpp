/*
 * Checks how widgets take touches, find their size, show their state and copy themselves. Most
 * tests place a 40-point widget around one fixed point, touch it there and read the letters its
 * clicks have left in the shared string. The order of the letters gives the order of the clicks,
 * and an empty string shows that a touch was rightly ignored. Other tests compare sizes, single
 * pixels or a whole screenshot.
 */
#include "libraries/stage/widgets/Widget.hpp"

#include "libraries/stage/scene/Label.hpp"
#include "libraries/stage/widgets/Button.hpp"
#include "libraries/stage/widgets/Layout.hpp"
#include "libraries/stage/widgets/Text.hpp"
#include "tests/support/Props.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using namespace support;
using enum TouchPhase;
using testing::ElementsAre;

constexpr Point Inside{100, 100};
constexpr Point Outside{200, 100};

class Widgets : public StageTest {
protected:
    /// 40 points square about `Inside`; its clicks append `mark` to `clicks_`.
    template <class T = Widget>
    T* touchable(char mark, Node* parent = scene()) {
        T* widget = T::create();
        widget->setContentSize({40, 40});
        widget->setPosition(Inside);
        widget->setTouchEnabled(true);
        widget->setClickListener([this, mark](Object*) { clicks_ += mark; });
        parent->addChild(widget);
        return widget;
    }

    std::string clicks_;
};

TEST_F(Widgets, AClickBeginsAndEndsInside) {
    Widget* widget = touchable('a');
    std::vector<TouchPhase> phases;
    widget->setTouchEventListener([&](Object*, TouchPhase phase) { phases.push_back(phase); });

    drag(Outside, Inside);
    // The single move makes the expected phases exact: one `Moved` and then `Cancelled`, as the
    // finger lifts outside. The drag before it began outside and adds no phase at all.
    drag(Inside, Outside, 1);
    EXPECT_EQ(clicks_, "");

    press(Inside);
    // The highlight follows the finger out and back in, while the touch stays with the widget; so
    // a release inside still counts as a click.
    EXPECT_TRUE(widget->isHighlighted());
    move(Outside);
    EXPECT_FALSE(widget->isHighlighted());
    move(Inside);
    release(Inside);
    EXPECT_EQ(clicks_, "a");
    EXPECT_FALSE(widget->isHighlighted());
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Moved, Moved, Ended));
}

TEST_F(Widgets, ATouchPassesWhatCannotBeTouched) {
    // This widget is added first and so lies beneath the one each case adds. A 'b' means that the
    // touch went through, and "ab" that both got it, the upper one first.
    touchable('b');
    const std::pair<std::function<void(Widget&, Widget&)>, const char*> cases[] = {
        {[](Widget&, Widget&) {}, "a"},
        {[](Widget& top, Widget&) { top.setSwallowTouches(false); }, "ab"},
        {[](Widget& top, Widget&) { top.setTouchEnabled(false); }, "b"},
        {[](Widget& top, Widget&) { top.setEnabled(false); }, "b"},
        {[](Widget&, Widget& parent) { parent.setEnabled(false); }, "b"},
        {[](Widget&, Widget& parent) { parent.setVisible(false); }, "b"},
        {[](Widget& top, Widget&) { top.setScaleY(0); }, "b"},
    };
    for (const auto& [change, expected] : cases) {
        Widget* parent = add(Widget::create());
        change(*touchable('a', parent), *parent);
        tap(Inside);
        // Empties the string for the next case while comparing it.
        EXPECT_EQ(std::exchange(clicks_, {}), expected);
        parent->removeFromParent();
    }
}

TEST_F(Widgets, WhatChangesUnderTheFingerGetsNoClickAndDoesNotStayPressed) {
    const std::function<void(Widget&)> changes[] = {
        [](Widget& widget) { widget.setEnabled(false); },
        [](Widget& widget) { widget.setVisible(false); },
        [](Widget& widget) { widget.pause(); },
        [](Widget& widget) { widget.removeFromParent(); },
    };
    for (const auto& change : changes) {
        // The reference keeps the widget alive through its own removal, so its highlight can still
        // be read.
        const Ref<Widget> widget = touchable('a');
        press(Inside);
        change(*widget);
        release(Inside);
        EXPECT_EQ(clicks_, "");
        EXPECT_FALSE(widget->isHighlighted());
        widget->removeFromParent();
    }
}

TEST_F(Widgets, AListenerMayDropItselfAndTheWidget) {
    Widget* widget = touchable('a');
    const WeakRef<Widget> watched = widget;
    // The listener holds a plain pointer, as a counted reference would make the widget keep itself
    // alive. Clearing the listener from within must not destroy the closure yet, because the next
    // line still reads `widget` from it.
    widget->setTouchEventListener([widget](Object*, TouchPhase phase) {
        if (phase == Ended) {
            widget->setTouchEventListener(nullptr);
            widget->removeFromParent();
        }
    });

    tap(Inside);
    // The click follows the `Ended` phase and still arrives, although the listener has removed the
    // widget by then. The widget is freed only afterwards.
    EXPECT_EQ(clicks_, "a");
    EXPECT_FALSE(watched.lock());
}

TEST_F(Widgets, TheSizeComesFromTheContentTheCallerOrTheParent) {
    addFrame("red.png", {30, 20}, Red);
    auto* button = Button::create();
    button->loadNormalTexture("red.png", TextureSource::SheetFrame);
    EXPECT_EQ(button->contentSize(), (Size{30, 20}));

    button->setContentSize({50, 10});
    // Loading the picture again must not undo a size set by the caller; only asking to fit the
    // content does that.
    button->loadNormalTexture("red.png", TextureSource::SheetFrame);
    EXPECT_EQ(button->contentSize(), (Size{50, 10}));
    button->setFitsContent(true);
    EXPECT_EQ(button->contentSize(), (Size{30, 20}));
    button->setFitsContent(false);

    auto* parent = Node::create();
    button->setNormalizedSize(Point{0.5f, 1});
    parent->addChild(button);
    // The parent gets its size after the button was added, so the button has to follow: half of
    // 200 and the whole of 60.
    parent->setContentSize({200, 60});
    EXPECT_EQ(button->contentSize(), (Size{100, 60}));
}

TEST_F(Widgets, AButtonShowsThePictureOfItsStateOrElseTheNormalOne) {
    addFrame("red.png", {8, 8}, Red);
    addFrame("green.png", {8, 8}, Green);
    auto* button = touchable<Button>('a');
    // The button reaches 20 points from its centre, so these points lie one inside and one outside
    // its edge.
    const Point edge = Inside + Point{19, 0};
    const Point beyond = Inside + Point{21, 0};

    button->loadTextures("red.png", "green.png", "", TextureSource::SheetFrame);
    EXPECT_THAT(pixel(edge), looksLike(Red));
    EXPECT_THAT(pixel(beyond), looksLike(Color::Black));
    press(Inside);
    // A pressed button grows, which is why its picture now covers the point beyond the edge.
    EXPECT_THAT(pixel(beyond), looksLike(Green));
    button->loadTexture(PressState::Pressed, "missing.png", TextureSource::File);
    EXPECT_EQ(takeProblems().size(), 1u);
    // With the pressed picture gone, the normal one takes its place at the enlarged size.
    EXPECT_THAT(pixel(beyond), looksLike(Red));
    release(Inside);

    button->setEnabled(false);
    // The disabled button shows the normal picture darkened.
    EXPECT_THAT(pixel(edge), looksLike(Color::rgb(0x900000)));
    button->setEnabled(true);
    EXPECT_THAT(pixel(edge), looksLike(Red));
}

TEST_F(Widgets, ATextFollowsItsStringUntilItHasAnAreaAndThenShrinksIntoIt) {
    auto* text = Text::create("Chơi", "Arial", 20);
    const float shortWidth = text->contentSize().width;
    text->setString("Chơi tiếp ván cũ");
    EXPECT_GT(text->contentSize().width, 2 * shortWidth);

    text->setContentSize({60, 16});
    EXPECT_EQ(text->contentSize(), (Size{60, 16}));
    // The area is lower than a line at size 20, so the font has to shrink while the size stays as
    // set.
    EXPECT_LT(text->label().layout().fontSize, 14);
}

TEST_F(Widgets, ACloneLooksAndAnswersLikeItsModel) {
    addFrame("red.png", {9, 9}, Red);
    auto* model = add(Layout::create());
    model->setBackground(Layout::Background::Solid);
    model->setBackgroundColor(Blue);
    model->setContentSize({300, 200});
    model->setAnchor({0, 0});
    model->setPosition({5, 5});
    model->setOpacity(200);
    model->setCascadeOpacity(true);
    auto* button = touchable<Button>('a', model);
    button->loadNormalTexture("red.png", TextureSource::SheetFrame);
    button->setTitleText("Có");
    auto* text = Text::create("+20", "Arial", 30);
    text->setOutline(TextOutline{Green, 2});
    text->setNormalizedPosition({0.8f, 0.5f});
    text->setRotation(10);
    model->addChild(text);
    // Must be taken before the clone is added, as two translucent layers would blend to another
    // colour.
    const Image original = screenshot();
    // Full blue at an opacity of 200 out of 255 over black gives 200, or C8.
    EXPECT_THAT(pixel({10, 10}), looksLike(Color::rgb(0x0000C8)));

    add(model->clone());
    // With the model gone, both the picture and the click below can come only from the clone.
    model->removeFromParent();

    EXPECT_TRUE(screenshot() == original);
    // Inside the model at (5, 5) the button spans 85 to 125 on screen, so this point still hits
    // it.
    tap(Inside);
    EXPECT_EQ(clicks_, "a");
}

} // namespace
} // namespace stage
