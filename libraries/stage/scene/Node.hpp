#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libraries/stage/base/Color.hpp"
#include "libraries/stage/base/Geometry.hpp"
#include "libraries/stage/base/Ref.hpp"

namespace stage {

class Action;
class Component;
class DrawList;
class Listener;

/// An element of the scene graph: a rectangle placed in its parent, with children that move with it.
///
/// A node's own space has its origin at the bottom-left corner of its content. The node is *running* while it is part
/// of a scene on the stage. Its actions, schedules and listeners work only while it is not *paused*, and a node that is
/// not running is paused.
class Node : public Object {
public:
    using Children = std::vector<Ref<Node>>;

    static constexpr int NoTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    virtual std::string description() const { return "stage::Node"; }

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Place

    /// Where the anchor lies in the parent's space.
    Point position() const { return position_; }
    void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, position_.y}); }

    /// The position in fractions of the parent's size. Once set, it follows that size until `setPosition` is called.
    Point normalizedPosition() const;
    void setNormalizedPosition(Point fraction);
    bool hasNormalizedPosition() const { return normalizedPosition_.has_value(); }

    /// The point, in fractions of the content size, by which the node is placed and about which it turns and scales.
    Point anchor() const { return anchor_; }
    void setAnchor(Point fraction);

    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    /// Of a node that is scaled alike on both axes.
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    const Transform& nodeToParent() const;
    Transform nodeToWorld() const;
    Point toWorldSpace(Point local) const { return nodeToWorld().apply(local); }
    Point toNodeSpace(Point world) const { return nodeToWorld().inverse().apply(world); }

    /// The content rectangle in the node's own space, and its bounds in the parent's space and in the world.
    Rect contentRect() const { return {{}, contentSize_}; }
    Rect boundingBox() const { return nodeToParent().bounds(contentRect()); }
    Rect worldBoundingBox() const { return nodeToWorld().bounds(contentRect()); }
    bool containsWorldPoint(Point world) const { return contentRect().contains(toNodeSpace(world)); }

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    /// The tint. Its alpha is ignored: that is the opacity's business.
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.alpha); }
    std::uint8_t opacity() const { return color_.alpha; }
    void setOpacity(std::uint8_t opacity) { color_.alpha = opacity; }

    /// Whether the tint and the opacity pass on to the children. Protected children always take both.
    bool cascadesColor() const { return cascadesColor_; }
    void setCascadeColor(bool cascade);
    bool cascadesOpacity() const { return cascadesOpacity_; }
    void setCascadeOpacity(bool cascade);

    /// Tint and opacity together with what the ancestors pass on: the colour to draw with.
    Color displayedColor() const;

    // Tree

    Node* parent() const { return parent_; }

    /// In drawing order: by z-order, and among equals by when they were added or reordered.
    /// Adding, removing and reordering change the list at once, so loop over a copy if the loop may do any of them.
    const Children& children() const { return holder().children_; }
    std::size_t childCount() const { return children().size(); }
    /// The size of the space in which the children are placed.
    Size childArea() const { return holder().contentSize_; }
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;

    /// The child must have no parent yet.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, std::string_view name);

    /// With `cleanUp`, the actions and schedules of the whole subtree end; without, they wait for the next entry.
    /// A node that nothing else holds is freed by the call.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByName(std::string_view name, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    /// The parts that a node is made of. They are drawn and run like children, but `children` does not list them.
    const Children& protectedChildren() const { return protectedChildren_; }
    void addProtectedChild(Node* child, int zOrder = 0);

    /// Children below zero are drawn behind their parent, the others in front of it.
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// Names other than the empty one must differ within a node.
    void addComponent(Component* component);
    Component* component(std::string_view name) const;
    void removeComponent(Component* component);

    // Life. An override calls the base's first.

    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }

    /// The node has come on the stage. Enters the children, then calls `resume`.
    virtual void onEnter();
    /// Its scene has faded in. Follows `onEnter` at once when there is no fade.
    virtual void onEnterTransitionFinished();
    /// Its scene starts to fade out. Precedes `onExit` also when there is no fade.
    virtual void onExitTransitionStarted();
    /// The node leaves the stage. Calls `pause`, then exits the children.
    virtual void onExit();

    /// These act on the node alone, not on its children.
    virtual void pause() { paused_ = true; }
    virtual void resume() { paused_ = !running_; }

    /// Ends the actions and schedules of the whole subtree.
    void cleanUp();

    // Time

    /// Starts `action`, which takes its first step in the next frame, and hands it back. An action runs on one node at
    /// a time.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    /// An unfinished action with that tag, or null.
    Action* actionByTag(int tag) const;
    std::size_t runningActionCount() const;

    /// Calls `callback` every `interval` seconds (at zero, every frame) with the time since its last call.
    /// A key that is in use is scheduled anew.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    void unschedule(std::string_view key);

    /// Starts and stops the calls of `update` in every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Drawing. These hooks may rearrange the node's own subtree, but nothing above it.

    /// Appends the subtree to `list`, unless the node is invisible.
    virtual void visit(DrawList& list, const Transform& parentToWorld);

protected:
    /// Draws the children behind, the node, and the children in front. Override it to wrap them all, as a clip does.
    virtual void drawTree(DrawList& list, const Transform& world);
    /// Draws the node alone; `world` takes its own space to the world's.
    virtual void draw(DrawList& /*list*/, const Transform& /*world*/) {}

    /// The node has got a parent, or the parent another size.
    virtual void onParentResized();

    /// From now on the children are those of `holder`, a protected child: every operation on ordinary children, and the
    /// two cascade switches, go on to it.
    void setChildHolder(Node* holder) { childHolder_ = holder; }

private:
    friend class EventDispatcher;

    /// How far the node has been told of its scene's fades, so that it is told of each once.
    enum class Phase : std::uint8_t { FadingIn, Shown, FadingOut };

    const Node& holder() const { return childHolder_ ? childHolder_->holder() : *this; }
    Node& holder() { return childHolder_ ? childHolder_->holder() : *this; }
    Children& siblings() { return protected_ ? parent_->protectedChildren_ : parent_->children_; }
    void adopt(Node* child, int zOrder, bool asProtected);
    void takePlaceAmongSiblings();
    void place(Point position);

    /// Calls `action` for each child of either kind that is still one when its turn comes.
    void forEachChild(const std::function<void(Node&)>& action);

    /// Calls `child` for the children of either kind and `self` once, from back to front.
    template <class ChildAction, class SelfAction>
    void inDrawingOrder(ChildAction child, SelfAction self);

    Point position_;
    std::optional<Point> normalizedPosition_;
    Point anchor_;
    Size contentSize_;
    Point scale_{1, 1};
    float rotation_ = 0;
    mutable std::optional<Transform> nodeToParent_;

    Color color_;
    int zOrder_ = 0;
    int tag_ = NoTag;
    Phase phase_ = Phase::FadingIn;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool protected_ = false;
    bool running_ = false;
    bool paused_ = true;

    Node* parent_ = nullptr;
    Node* childHolder_ = nullptr;
    Children children_;
    Children protectedChildren_;
    std::vector<Ref<Component>> components_;
    std::vector<Ref<Listener>> listeners_;
    std::string name_;
};

template <class ChildAction, class SelfAction>
void Node::inDrawingOrder(ChildAction child, SelfAction self) {
    // By index, since drawing may change the lists. The parts of a node stay closest to it.
    std::size_t ordinary = 0;
    std::size_t part = 0;
    for (; ordinary < children_.size() && children_[ordinary]->zOrder_ < 0; ++ordinary) {
        child(*children_[ordinary]);
    }
    for (; part < protectedChildren_.size() && protectedChildren_[part]->zOrder_ < 0; ++part) {
        child(*protectedChildren_[part]);
    }
    self();
    for (; part < protectedChildren_.size(); ++part) {
        child(*protectedChildren_[part]);
    }
    for (; ordinary < children_.size(); ++ordinary) {
        child(*children_[ordinary]);
    }
}

} // namespace stage
