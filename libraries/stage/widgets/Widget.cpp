/*
 * Gives widgets their look, size, touches and cloning. Three flags boil down to one press state,
 * and a subclass is told when that changes. A size that is given, natural or a fraction of the
 * parent's ends in `refit`. A touch passes from the listener through `canBeTouchedAt`, then to the
 * enclosing widgets, which may take it over, and last to the widget's own listeners.
 */
#include "libraries/stage/widgets/Widget.hpp"

#include "libraries/stage/scene/Director.hpp"

namespace stage {

Widget* Widget::create() {
    return make<Widget>();
}

Widget::Widget() {
    setAnchor(Middle);
}

Widget::~Widget() = default;

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    initRenderers();
    // Comes after `initRenderers`, since overrides act on the parts made there.
    showPressState(pressState());
    return true;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    changeLook(bright_, bright);
}

void Widget::setHighlighted(bool highlighted) {
    changeLook(highlighted_, highlighted);
}

// `flag` is one of the widget's own members, so the state is taken before and after the write.
// Highlighting a widget that is not bright leaves it `Disabled`, and nothing is redrawn.
void Widget::changeLook(bool& flag, bool value) {
    const PressState before = pressState();
    flag = value;
    if (pressState() != before) {
        showPressState(pressState());
    }
}

PressState Widget::pressState() const {
    if (!bright_) {
        return PressState::Disabled;
    }
    return highlighted_ ? PressState::Pressed : PressState::Normal;
}

void Widget::setContentSize(Size size) {
    givenSize_ = size;
    refit();
}

void Widget::setFitsContent(bool fits) {
    fitsContent_ = fits;
    refit();
}

// Given 200 by 50 with a natural 80 by 20, the widget is 80 by 20 if it fits its content, else 200
// by 50. With neither size it is empty. The node's setter is called directly, because the virtual
// one would store the result as given and come back here.
void Widget::refit() {
    const Size given = givenSize_.value_or(Size{});
    const Size size = fitsContent_ || !givenSize_ ? naturalSize().value_or(given) : given;
    if (size != contentSize()) {
        Node::setContentSize(size);
        onResized();
    }
}

// Clearing the fraction keeps the last size.
void Widget::setNormalizedSize(const std::optional<Point>& fraction) {
    normalizedSize_ = fraction;
    followParentSize();
}

void Widget::onParentResized() {
    Node::onParentResized();
    followParentSize();
}

// A fraction of 0.5 by 1 in a parent of 400 by 300 gives 200 by 300.
void Widget::followParentSize() {
    if (normalizedSize_ && parent()) {
        const Point extent = parent()->contentSize().at(*normalizedSize_);
        setContentSize({extent.x, extent.y});
    }
}

bool Widget::isTouchEnabled() const {
    return touchListener_ && touchListener_->isEnabled();
}

// The listener is made at the first enabling and afterwards only switched on and off, so it is
// registered once.
void Widget::setTouchEnabled(bool enabled) {
    if (enabled && !touchListener_) {
        // A handler may drop the widget's last owner.
        const auto holding = [this](auto handler) {
            return [this, handler](const Touch& touch, Event& event) {
                const Ref<Widget> self{this};
                return (this->*handler)(touch, event);
            };
        };
        touchListener_ = TouchListener::create();
        touchListener_->swallows = swallowsTouches_;
        // These point to virtual members, so a subclass's overrides are what gets called.
        touchListener_->onBegan = holding(&Widget::onTouchBegan);
        touchListener_->onMoved = holding(&Widget::onTouchMoved);
        touchListener_->onEnded = holding(&Widget::onTouchEnded);
        touchListener_->onCancelled = holding(&Widget::onTouchCancelled);
        Director::instance().events().addListener(touchListener_, this);
    }
    if (touchListener_) {
        touchListener_->setEnabled(enabled);
    }
}

void Widget::setSwallowTouches(bool swallows) {
    swallowsTouches_ = swallows;
    if (touchListener_) {
        touchListener_->swallows = swallows;
    }
}

Widget* Widget::enclosingWidget() const {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            return widget;
        }
    }
    return nullptr;
}

// One disabled widget further out is enough to refuse the touch, as is a confining one that does
// not contain the point.
bool Widget::canBeTouchedAt(Point world) const {
    if (!enabled_ || !isVisibleInTree() || !hitTest(world)) {
        return false;
    }
    for (const Widget* outer = enclosingWidget(); outer; outer = outer->enclosingWidget()) {
        if (!outer->enabled_ || (outer->confinesTouches() && !outer->containsWorldPoint(world))) {
            return false;
        }
    }
    return true;
}

// Climbs one widget at a time: the default `onInnerTouch` calls this again on the outer widget,
// until one does not propagate or an override answers itself.
bool Widget::propagate(TouchPhase phase, const Touch& touch) {
    Widget* outer = propagatesTouches_ ? enclosingWidget() : nullptr;
    return outer && outer->onInnerTouch(phase, touch);
}

bool Widget::onTouchBegan(const Touch& touch, Event&) {
    if (!canBeTouchedAt(touch.location)) {
        return false;
    }
    touchTakenOver_ = propagate(TouchPhase::Began, touch);
    setHighlighted(!touchTakenOver_);
    reportTouch(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch, Event&) {
    // `|=` evaluates both sides, so outer widgets hear later moves too, and a takeover lasts until
    // the touch ends.
    touchTakenOver_ |= propagate(TouchPhase::Moved, touch);
    setHighlighted(!touchTakenOver_ && hitTest(touch.location));
    reportTouch(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch, Event&) {
    // Asked again, since the widget may have been disabled or hidden while it was held.
    const bool clicked = !touchTakenOver_ && canBeTouchedAt(touch.location);
    finishTouch(clicked ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Widget::onTouchCancelled(const Touch& touch, Event&) {
    finishTouch(TouchPhase::Cancelled, touch);
}

// Outer widgets hear the same phase, so a touch they took over ends as `Cancelled` for them too.
// Listeners come last and find the widget no longer highlighted.
void Widget::finishTouch(TouchPhase phase, const Touch& touch) {
    propagate(phase, touch);
    setHighlighted(false);
    reportTouch(phase);
}

void Widget::reportTouch(TouchPhase phase) {
    // Copies are called, since a listener may replace itself.
    if (const auto listener = touchEventListener_) {
        listener(this, phase);
    }
    // Read only now, so a click listener set while `Ended` is reported gets this click.
    if (phase == TouchPhase::Ended && clickListener_) {
        ClickListener{clickListener_}(this);
    }
}

// Children that are not widgets are left out.
Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    copy->copyProperties(*this);
    copy->copySpecialProperties(*this);
    for (const Node* child : children()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child)) {
            copy->addChild(widget->clone());
        }
    }
    return copy;
}

void Widget::copyProperties(const Widget& model) {
    setName(model.name());
    setTag(model.tag());
    setZOrder(model.zOrder());
    setAnchor(model.anchor());
    setPosition(model.position());
    if (model.hasNormalizedPosition()) {
        setNormalizedPosition(model.normalizedPosition());
    }
    setScale(model.scaleX(), model.scaleY());
    setRotation(model.rotation());
    setVisible(model.isVisible());
    setColor(model.color());
    setOpacity(model.opacity());
    setCascadeColor(model.cascadesColor());
    setCascadeOpacity(model.cascadesOpacity());

    setEnabled(model.enabled_);
    // Must follow `setEnabled`, which overwrites it.
    setBright(model.bright_);
    setTouchEnabled(model.isTouchEnabled());
    setSwallowTouches(model.swallowsTouches_);
    propagatesTouches_ = model.propagatesTouches_;
    clickListener_ = model.clickListener_;
    touchEventListener_ = model.touchEventListener_;

    // Stored directly, so that the one refit below applies them; the fraction waits until the copy
    // has a parent.
    givenSize_ = model.givenSize_;
    normalizedSize_ = model.normalizedSize_;
    setFitsContent(model.fitsContent_);
}

} // namespace stage
