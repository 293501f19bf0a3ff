/*
 * Moves an inner container behind a clipped window along one axis, first by finger and then by its
 * own momentum. Each movement ends in scrollTo, the one place that sets offset_, which also moves
 * the container and the bar. Touches on the view and on widgets within it both lead to grab and
 * drag, with hold_ recording how far the touch has got. While it is held, update measures the
 * finger's speed; after the release it glides, springs back from beyond an end and unschedules
 * itself at rest.
 */
#include "libraries/stage/widgets/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "libraries/stage/graphics/DrawList.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"

namespace stage {
namespace {

/// A touch that strays less than this is still a tap.
constexpr float DragThreshold = 5;
/// The part of the finger's way that the container follows beyond an end.
constexpr float Resistance = 0.4f;
// Rates of exponential decay, for each second.
constexpr float Friction = 4;
constexpr float Spring = 14;
constexpr float SpeedMemory = 30;
// Below these, it has come to rest.
constexpr float RestingSpeed = 5;
constexpr float RestingOvershoot = 0.1f;

constexpr float BarWidth = 2;
constexpr Color BarColor = Color::White.withAlpha(110);

} // namespace

ScrollView* ScrollView::create() {
    return make<ScrollView>();
}

void ScrollView::initRenderers() {
    inner_ = Node::create();
    addProtectedChild(inner_);
    setChildHolder(inner_);

    bar_ = ColorLayer::create(BarColor, {});
    addProtectedChild(bar_, 1);

    setTouchEnabled(true);
    // Comes last because it uses both inner_ and bar_.
    layOut();
}

void ScrollView::setInnerSize(Size size) {
    innerSize_ = size;
    layOut();
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    layOut();
}

void ScrollView::setScrollBarMargin(Point margin) {
    barMargin_ = margin;
    placeBar();
}

float ScrollView::travel(Point from, Point to) const {
    const Point way = toNodeSpace(to) - toNodeSpace(from);
    // The offset grows when the finger moves up, or to the left in a horizontal view.
    const float along = direction_ == Direction::Vertical ? way.y : -way.x;
    // A view that has been collapsed under the finger has no space of its own.
    return std::isfinite(along) ? along : 0;
}

float ScrollView::range() const {
    // Not below 0, because layOut keeps the container at least as large as the view. The clamps in
    // overshoot and scrollTo rely on that.
    return lengthOf(inner_->contentSize()) - lengthOf(contentSize());
}

float ScrollView::overshoot() const {
    // Signed: with a range of 200, an offset of 230 gives 30, one of -10 gives -10, and anything
    // between the ends gives 0.
    return offset_ - std::clamp(offset_, 0.0f, range());
}

bool ScrollView::onTouchBegan(const Touch& touch, Event& event) {
    // A widget within it that does not swallow has already passed this touch on.
    if (hold_ != Hold::None || !Widget::onTouchBegan(touch, event)) {
        return false;
    }
    grab();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch, Event& event) {
    drag(touch);
    Widget::onTouchMoved(touch, event);
}

void ScrollView::reportTouch(TouchPhase phase) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        hold_ = Hold::None;
    }
    Widget::reportTouch(phase);
}

bool ScrollView::onInnerTouch(TouchPhase phase, const Touch& touch) {
    switch (phase) {
    case TouchPhase::Began: grab(); break;
    case TouchPhase::Moved: drag(touch); break;
    default: hold_ = Hold::None;
    }
    // True only while a drag goes on; the release has already reset hold_ and gives false.
    return hold_ == Hold::Dragged;
}

void ScrollView::grab() {
    hold_ = Hold::Touched;
    speed_ = 0;
    // Keeps movement from before the touch out of the first speed measured.
    offsetAtLastFrame_ = offset_;
    scheduleUpdate();
}

void ScrollView::drag(const Touch& touch) {
    // Measured from where the touch began, but never undone: a finger that returns to its start is
    // still dragging.
    if (std::abs(travel(touch.startLocation, touch.location)) >= DragThreshold) {
        hold_ = Hold::Dragged;
    }
    if (hold_ == Hold::Dragged) {
        // Beyond an end, a finger step of 10 moves the container by 4. Without bouncing, scrollTo
        // clamps the offset anyway.
        scrollTo(offset_ + travel(touch.previousLocation, touch.location) * (overshoot() == 0 ? 1 : Resistance));
    }
}

void ScrollView::update(float seconds) {
    // The finger's speed is divided by this time.
    if (seconds <= 0) {
        return;
    }
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (hold_ != Hold::None) {
        const float fingerSpeed = (offset_ - std::exchange(offsetAtLastFrame_, offset_)) / seconds;
        // Smooths the jitter of single frames. At 60 frames a second about 0.61 of the old speed
        // is kept, and the rest comes from the newest movement.
        speed_ = std::lerp(fingerSpeed, speed_, decay(SpeedMemory));
        return;
    }

    const float beyond = overshoot();
    speed_ *= decay(beyond == 0 ? Friction : 2 * Spring);
    // Glides on and takes back part of the overshoot. At rest 10 points beyond an end, a frame of
    // 1/60 s returns about 2.1 of them.
    scrollTo(offset_ + speed_ * seconds - beyond * (1 - decay(Spring)));
    if (std::abs(speed_) < RestingSpeed && std::abs(overshoot()) < RestingOvershoot) {
        // Lands exactly on the end, as the decay alone would only come near it.
        scrollTo(offset_ - overshoot());
        unscheduleUpdate();
    }
}

void ScrollView::layOut() {
    const Size view = contentSize();
    inner_->setContentSize({std::max(innerSize_.width, view.width), std::max(innerSize_.height, view.height)});
    // Brings the offset back within the new range: at 150, with the range cut to 100, it becomes
    // 100.
    scrollTo(offset_ - overshoot());
}

void ScrollView::scrollTo(float offset) {
    offset_ = bounces_ ? offset : std::clamp(offset, 0.0f, range());
    // Aligns the two top edges, with y pointing up. For a view 100 high and a container of 300
    // that is y = -200; an offset of 200 lifts it to 0 and shows the bottom.
    const Point start{0, contentSize().height - inner_->contentSize().height};
    inner_->setPosition(start + (direction_ == Direction::Vertical ? Point{0, offset_} : Point{-offset_, 0}));
    placeBar();
}

void ScrollView::placeBar() {
    bar_->setVisible(range() > 0);
    if (range() <= 0) {
        return;
    }
    const Size view = contentSize();
    const bool vertical = direction_ == Direction::Vertical;
    const float track = lengthOf(view) - 2 * (vertical ? barMargin_.y : barMargin_.x);
    // The bar takes the same share of its track as the view does of the container. With a view of
    // 100, a container of 400 and margins of 4, the track is 92 and the bar 23. Halfway through it
    // has passed 34.5.
    const float length = track * lengthOf(view) / lengthOf(inner_->contentSize());
    // The overshoot is left out, so the bar stops at the end of its track while the container is
    // pulled further.
    const float passed = (track - length) * (offset_ - overshoot()) / range();
    if (vertical) {
        bar_->setContentSize({BarWidth, length});
        bar_->setPosition({view.width - barMargin_.x - BarWidth, view.height - barMargin_.y - passed - length});
    } else {
        bar_->setContentSize({length, BarWidth});
        bar_->setPosition(barMargin_ + Point{passed, 0});
    }
}

void ScrollView::drawTree(DrawList& list, const Transform& world) {
    list.beginClip(world, contentRect());
    Widget::drawTree(list, world);
    list.endClip();
}

void ScrollView::copySpecialProperties(const Widget& model) {
    if (const auto* view = dynamic_cast<const ScrollView*>(&model)) {
        direction_ = view->direction_;
        bounces_ = view->bounces_;
        barMargin_ = view->barMargin_;
        // Comes after the direction, because the layout it triggers depends on it. The offset is
        // not copied.
        setInnerSize(view->innerSize_);
    }
}

} // namespace stage
