/*
 * Slides a thumb between two stops and draws an on part and an off part beside it, cut to the
 * shape of a mask. Only the thumb is added as a child; draw places and visits the mask and the
 * parts itself, so they follow the thumb through drags and animations alike. When a touch is over,
 * reportTouch settles the state through setOn, which sends ValueChanged only if the state differs.
 */
#include "libraries/stage/widgets/Switch.hpp"

#include <algorithm>
#include <cmath>

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace stage {
namespace {

constexpr float SlideSeconds = 0.15f;
/// A touch that strays less than this is still a tap.
constexpr float DragThreshold = 4;
/// A switch is slim, so it answers this far around itself.
constexpr float Reach = 4;
constexpr float Sliver = 0.5f;

} // namespace

Switch* Switch::create(Sprite* mask, Sprite* onPart, Sprite* offPart, Sprite* thumb) {
    return make<Switch>(mask, onPart, offPart, thumb);
}

Switch::Switch(Sprite* mask, Sprite* onPart, Sprite* offPart, Sprite* thumb)
    : mask_{mask}, onPart_{onPart}, offPart_{offPart}, thumb_{thumb} {}

Switch::~Switch() = default;

bool Switch::init() {
    // Checked before the base class is set up, so a null sprite makes init fail first.
    return mask_ && onPart_ && offPart_ && thumb_ && Control::init();
}

void Switch::initRenderers() {
    refit();
    mask_->setAnchor({0, 0});
    // Both parts are drawn at the thumb's position: this one reaches to the left from there, the
    // off part to the right.
    onPart_->setAnchor({1, 0.5f});
    offPart_->setAnchor({0, 0.5f});
    thumb_->setPosition({thumbStop(on_), contentSize().height / 2});
    addProtectedChild(thumb_);
}

std::optional<Size> Switch::naturalSize() const {
    return mask_->contentSize();
}

float Switch::thumbStop(bool on) const {
    // A thumb 30 wide on a switch of 80 stops at 15 and 65. A thumb wider than the switch has both
    // stops at the centre.
    const float margin = std::min(thumb_->contentSize().width, contentSize().width) / 2;
    return on ? contentSize().width - margin : margin;
}

void Switch::setOn(bool on, bool animated) {
    thumb_->stopAllActions();
    const Point stop{thumbStop(on), thumb_->position().y};
    if (animated && isRunning()) {
        thumb_->runAction(moveTo(SlideSeconds, stop));
    } else {
        thumb_->setPosition(stop);
    }
    // The new state is stored before the event goes out, so handlers already find it in place.
    if (std::exchange(on_, on) != on) {
        send(ControlEvent::ValueChanged);
    }
}

bool Switch::hitTest(Point world) const {
    const Size size = contentSize();
    return Rect{{-Reach, -Reach}, {size.width + 2 * Reach, size.height + 2 * Reach}}.contains(toNodeSpace(world));
}

void Switch::onTouchMoved(const Touch& touch, Event& event) {
    const float way = toNodeSpace(touch.location).x - toNodeSpace(touch.startLocation).x;
    // Once set, this stays until the touch is over, even if the finger comes back.
    dragged_ |= std::abs(way) >= DragThreshold;
    if (dragged_) {
        thumb_->stopAllActions();
        thumb_->setPositionX(std::clamp(thumbStop(on_) + way, thumbStop(false), thumbStop(true)));
    }
    Control::onTouchMoved(touch, event);
}

void Switch::reportTouch(TouchPhase phase) {
    // Clicked therefore reaches the handlers before any ValueChanged from the same touch.
    Control::reportTouch(phase);
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
        return;
    }
    // A drag counts wherever it ends: the finger easily overruns so short a track.
    if (std::exchange(dragged_, false)) {
        // If the thumb is let go on the side it came from, it slides back and no event is sent.
        setOn(thumb_->position().x > contentSize().width / 2, true);
    } else if (phase == TouchPhase::Ended) {
        // A cancelled tap does not get here and leaves the switch as it was.
        setOn(!on_, true);
    }
}

void Switch::draw(DrawList& list, const Transform& world) {
    // A part that has slid behind the thumb would peep round it.
    onPart_->setVisible(thumb_->position().x > thumbStop(false) + Sliver);
    offPart_->setVisible(thumb_->position().x < thumbStop(true) - Sliver);

    list.beginMask();
    mask_->visit(list, world);
    list.beginClip();
    const Color tint = displayedColor();
    for (Sprite* part : {onPart_.get(), offPart_.get()}) {
        part->setPosition(thumb_->position());
        // The parts are not children, so the switch's colour and opacity have to be handed to them
        // at each drawing.
        part->setColor(tint);
        part->setOpacity(tint.alpha);
        part->visit(list, world);
    }
    list.endClip();
}

} // namespace stage
