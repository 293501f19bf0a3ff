#pragma once

#include "libraries/stage/widgets/Widget.hpp"

namespace stage {

/// A window on a larger inner container, which is dragged and flung along one axis. Its children are the container's.
/// A drag may start on a widget within it, which then gets no click.
class ScrollView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };

    static ScrollView* create();

    /// The container is never smaller than the view. It starts with its top left corner showing.
    void setInnerSize(Size size);

    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    /// Whether it can be pulled beyond its ends, from where it springs back. Off at first.
    bool bounces() const { return bounces_; }
    void setBounce(bool bounces) { bounces_ = bounces; }

    /// How far the bar stays from the bottom right corner. It shows only when there is something to scroll.
    void setScrollBarMargin(Point margin);

    /// How far it is scrolled from the top, or from the left.
    float offset() const { return offset_; }

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void update(float seconds) override;

protected:
    void initRenderers() override;
    void onResized() override { layOut(); }
    void reportTouch(TouchPhase phase) override;
    bool onInnerTouch(TouchPhase phase, const Touch& touch) override;
    bool confinesTouches() const override { return true; }
    void drawTree(DrawList& list, const Transform& world) override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    enum class Hold { None, Touched, Dragged };

    float lengthOf(Size size) const { return direction_ == Direction::Vertical ? size.height : size.width; }
    /// The change of the offset for a finger that goes from one point of the world to another.
    float travel(Point from, Point to) const;
    float range() const;
    float overshoot() const;

    void grab();
    void drag(const Touch& touch);
    void scrollTo(float offset);
    void layOut();
    void placeBar();

    Node* inner_ = nullptr;
    Node* bar_ = nullptr;
    Size innerSize_;
    Point barMargin_{4, 4};
    Direction direction_ = Direction::Vertical;
    bool bounces_ = false;

    Hold hold_ = Hold::None;
    float offset_ = 0;
    float offsetAtLastFrame_ = 0;
    /// Points a second.
    float speed_ = 0;
};

} // namespace stage
