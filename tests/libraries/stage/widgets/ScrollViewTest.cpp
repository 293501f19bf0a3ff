/*
 * Checks what a scroll view shows, what it lets through to its content and how it moves under a
 * finger. The fixture puts one tile over the whole inner area, so the tile's place in the world
 * gives the scroll position and its clicks show which touches reached it. Tests choose between a
 * drag that rests before release and one that lets go while moving.
 */
#include "libraries/stage/widgets/ScrollView.hpp"

#include <cmath>

#include "libraries/stage/widgets/Layout.hpp"
#include "tests/support/Props.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using namespace support;

/// A view from (100, 100) to (200, 200) on a red tile that is three times as high.
class Scrolling : public StageTest {
protected:
    Scrolling() {
        view_->setContentSize({100, 100});
        view_->setPosition({150, 150});
        view_->setInnerSize({100, 300});
        tile_->setBackground(Layout::Background::Solid);
        tile_->setBackgroundColor(Red);
        tile_->setNormalizedSize(Point{1, 1});
        tile_->setNormalizedPosition(Middle);
        tile_->setClickListener([this](Object*) { ++clicks_; });
        view_->addChild(tile_);
    }

    /// A drag that comes to rest before it ends.
    void pull(Point from, Point to) {
        // The pause lets the finger's speed die away, so the release starts no fling and the
        // offset stays at the distance dragged.
        press(from);
        move(to);
        advance(0.5f);
        release(to);
    }

    ScrollView* view_ = add(ScrollView::create());
    Layout* tile_ = Layout::create();
    int clicks_ = 0;
};

TEST_F(Scrolling, WhatLiesOutsideIsNeitherSeenNorTouched) {
    tile_->setTouchEnabled(true);
    EXPECT_EQ(tile_->worldBoundingBox().top(), 200);
    EXPECT_THAT(pixel({150, 102}), looksLike(Red));
    // The tile does reach down to -100 here, so black means that it is clipped and not that it
    // ends.
    EXPECT_THAT(pixel({150, 98}), looksLike(Color::Black));

    tap({150, 98});
    EXPECT_EQ(clicks_, 0);
    tap({150, 102});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(Scrolling, ADragScrollsOnceWhereverItStartsAndIsNoClick) {
    pull({150, 120}, {150, 150});
    EXPECT_NEAR(view_->offset(), 30, 0.1f);

    tile_->setTouchEnabled(true);
    pull({150, 120}, {150, 150});
    tile_->setSwallowTouches(false);
    pull({150, 120}, {150, 150});
    // Three pulls of 30 raise the top from 200 to 290. In the third the tile lets the touch
    // through to the view as well, and counting it twice would give 320.
    EXPECT_NEAR(tile_->worldBoundingBox().top(), 290, 0.1f);
    EXPECT_EQ(clicks_, 0);

    // Two points are too little for a drag, so the tile gets its click.
    pull({150, 120}, {150, 122});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(Scrolling, AFlingCoastsAndStopsAtTheEnd) {
    drag({150, 110}, {150, 190});
    const float released = view_->offset();
    step();
    EXPECT_GT(view_->offset(), released);

    advance(3);
    // The end lies at 300 - 100, the inner height less the visible one.
    EXPECT_EQ(view_->offset(), 200);
    // Once at rest, the view must leave nothing behind that still asks for steps.
    EXPECT_TRUE(std::isinf(director().idleTime()));
}

TEST_F(Scrolling, ItGivesAtAnEndOnlyWhenItBouncesAndThenSpringsBack) {
    view_->setDirection(ScrollView::Direction::Horizontal);
    view_->setInnerSize({300, 100});
    pull({120, 150}, {160, 150});
    EXPECT_EQ(view_->offset(), 0);

    view_->setBounce(true);
    pull({120, 150}, {160, 150});
    // The tile is still pulled out from its resting place at 100 just after the release, and only
    // the following seconds bring it back.
    EXPECT_GT(tile_->worldBoundingBox().left(), 110);
    advance(2);
    EXPECT_EQ(tile_->worldBoundingBox().left(), 100);
}

} // namespace
} // namespace stage
