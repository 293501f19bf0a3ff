#pragma once

#include <functional>
#include <optional>

#include "libraries/stage/graphics/Input.hpp"
#include "libraries/stage/scene/Event.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {

class TouchListener;

enum class PressState { Normal, Pressed, Disabled };

/// A node that can be touched, sized by what it shows or by its parent, and cloned. Anchored at its middle.
class Widget : public Node {
public:
    using ClickListener = std::function<void(Object* sender)>;
    /// Hears `Ended` for a touch that is released on the widget, and `Cancelled` for one that ends in any other way.
    using TouchEventListener = std::function<void(Object* sender, TouchPhase phase)>;

    static Widget* create();
    Widget();
    ~Widget() override;

    std::string description() const override { return "stage::Widget"; }

    // State

    /// A disabled widget, and every widget within it, lets touches pass. Also sets `bright`.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether it looks enabled.
    bool isBright() const { return bright_; }
    void setBright(bool bright);
    /// Whether it looks pressed.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    PressState pressState() const;

    // Size

    /// Until it is given a size, a widget takes that of what it shows.
    void setContentSize(Size size) override;
    /// Makes it take the size of what it shows even when it is given another.
    bool fitsContent() const { return fitsContent_; }
    void setFitsContent(bool fits);
    /// The size in fractions of the parent's, which it follows while this is set.
    const std::optional<Point>& normalizedSize() const { return normalizedSize_; }
    void setNormalizedSize(const std::optional<Point>& fraction);

    // Touches

    bool isTouchEnabled() const;
    void setTouchEnabled(bool enabled);
    /// Whether a touch that it claims is kept from what lies beneath. On at first.
    void setSwallowTouches(bool swallows);
    /// Whether the widgets above it in the tree hear of its touches, as a scroll view must. On at first.
    void setPropagateTouches(bool propagates) { propagatesTouches_ = propagates; }

    /// There is one of each; a click is reported after its `Ended`.
    void setClickListener(ClickListener listener) { clickListener_ = std::move(listener); }
    void setTouchEventListener(TouchEventListener listener) { touchEventListener_ = std::move(listener); }

    virtual bool hitTest(Point world) const { return containsWorldPoint(world); }

    /// Returns whether the touch is claimed.
    virtual bool onTouchBegan(const Touch& touch, Event& event);
    virtual void onTouchMoved(const Touch& touch, Event& event);
    virtual void onTouchEnded(const Touch& touch, Event& event);
    virtual void onTouchCancelled(const Touch& touch, Event& event);

    /// A widget of the same class and looks, with the same listeners and with clones of the widgets among the children.
    Widget* clone() const;

protected:
    bool init() override;
    void onParentResized() override;

    /// Makes the parts that show the widget.
    virtual void initRenderers() {}
    virtual void showPressState(PressState /*state*/) {}

    /// The size of what the widget shows, if it has any of its own. Call `refit` when that changes.
    virtual std::optional<Size> naturalSize() const { return std::nullopt; }
    void refit();
    virtual void onResized() {}

    /// Tells the listeners.
    virtual void reportTouch(TouchPhase phase);
    /// Hears the touches of the widgets within it. True takes the touch over, so that it ends in no click.
    virtual bool onInnerTouch(TouchPhase phase, const Touch& touch) { return propagate(phase, touch); }
    /// Whether the widgets within it can be touched only inside its rectangle.
    virtual bool confinesTouches() const { return false; }

    virtual Widget* createCloneInstance() const { return create(); }
    /// Copies what a subclass adds.
    virtual void copySpecialProperties(const Widget& /*model*/) {}

private:
    Widget* enclosingWidget() const;
    bool canBeTouchedAt(Point world) const;
    bool propagate(TouchPhase phase, const Touch& touch);
    void finishTouch(TouchPhase phase, const Touch& touch);
    void changeLook(bool& flag, bool value);
    void followParentSize();
    void copyProperties(const Widget& model);

    std::optional<Size> givenSize_;
    std::optional<Point> normalizedSize_;
    Ref<TouchListener> touchListener_;
    ClickListener clickListener_;
    TouchEventListener touchEventListener_;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool fitsContent_ = false;
    bool swallowsTouches_ = true;
    bool propagatesTouches_ = true;
    bool touchTakenOver_ = false;
};

} // namespace stage
