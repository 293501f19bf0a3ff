/*
 * Covers what a node does within the tree: transforms, drawing order, inherited colour, hooks on
 * entering and leaving, and the handling of wrong calls. Probes record their hooks in a diary, and
 * the other tests read positions, colours or pixels directly. A node has ordinary children and
 * protected ones, and several tests turn on the difference: protected children are absent from the
 * public list, survive removal of all ordinary ones and inherit colour regardless of the cascade
 * settings.
 */
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "libraries/stage/scene/Component.hpp"
#include "tests/support/Probe.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using support::isNear;
using support::looksLike;
using support::Probe;
using testing::ElementsAre;
using testing::SizeIs;

class NodeTest : public support::StageTest {
protected:
    Probe* probe(std::string_view name) { return make<Probe>(diary, name); }

    support::Diary diary;
};

TEST_F(NodeTest, TurnsClockwiseAndScalesAboutItsAnchor) {
    Node* parent = add(Node::create());
    parent->setPosition({100, 50});
    parent->setScale(2);
    Node* node = Node::create();
    parent->addChild(node);
    node->setContentSize({20, 10});
    node->setPosition({30, 30});
    // The parent doubles the offset before adding its own position: 100 + 2 * 30 = 160 and 50 + 2
    // * 30 = 110. The node's corner lies on its position because the anchor has not been moved
    // yet.
    EXPECT_THAT(node->toWorldSpace({0, 0}), isNear({160, 110}));

    node->setAnchor(Middle);
    node->setRotation(90);
    // The point is 10 to the right of the anchor. A clockwise quarter turn sends it 10 down, and
    // the scale makes that 20, so 110 becomes 90.
    EXPECT_THAT(node->toWorldSpace({20, 5}), isNear({160, 90}));
    EXPECT_THAT(node->toNodeSpace({160, 90}), isNear({20, 5}));
    // After the turn the long side stands upright. 18 world points are 9 of the node's own, which
    // is within the half length of 10 but beyond the half height of 5 in the check below.
    EXPECT_TRUE(node->containsWorldPoint({160, 128}));
    EXPECT_FALSE(node->containsWorldPoint({178, 110}));

    // A scale of zero has no inverse, so the test for a point must answer no rather than divide by
    // it.
    node->setScaleY(0);
    EXPECT_FALSE(node->containsWorldPoint({160, 110}));
}

TEST_F(NodeTest, NormalizedPositionFollowsTheParentUntilAPositionIsSet) {
    Node* parent = Node::create();
    parent->setContentSize({100, 40});
    Node* node = Node::create();
    node->setNormalizedPosition({0.5f, 1});
    parent->addChild(node);
    EXPECT_EQ(node->position(), (Point{50, 40}));

    parent->setContentSize({200, 80});
    // Asks for the world position first, so the transform has to pick up the parent's new size
    // without position having been called.
    EXPECT_EQ(node->toWorldSpace({}), (Point{100, 80}));

    // Setting one coordinate makes the whole position absolute and freezes y at 80. With the
    // parent at 100 by 160 the share is then worked out backwards: 50 / 100 and 80 / 160 are both
    // one half.
    node->setPositionX(50);
    parent->setContentSize({100, 160});
    EXPECT_EQ(node->position(), (Point{50, 80}));
    EXPECT_EQ(node->normalizedPosition(), Middle);
}

TEST_F(NodeTest, DrawsByZOrderThenByArrival) {
    constexpr Color Red = Color::rgb(0xFF0000), Green = Color::rgb(0x00FF00), Blue = Color::rgb(0x0000FF);
    Node* parent = add(ColorLayer::create(Color::White));
    Node* red = ColorLayer::create(Red);
    Node* green = ColorLayer::create(Green);
    parent->addChild(red, -1);
    EXPECT_THAT(pixel({5, 5}), looksLike(Color::White));

    parent->addChild(green, 0);
    // Equal order is settled by arrival, and changing the order counts as arriving again. Red was
    // added first but now lies above green.
    red->setZOrder(0);
    // Even at order 9 the protected layer stays beneath the ordinary children, and it appears only
    // once they are hidden or removed.
    parent->addProtectedChild(ColorLayer::create(Blue), 9);
    EXPECT_THAT(pixel({5, 5}), looksLike(Red));
    EXPECT_THAT(parent->children(), ElementsAre(green, red));

    red->setVisible(false);
    EXPECT_THAT(pixel({5, 5}), looksLike(Green));
    parent->removeAllChildren();
    EXPECT_THAT(pixel({5, 5}), looksLike(Blue));
}

TEST_F(NodeTest, ColourAndOpacityCascadeSeparatelyButAlwaysToProtectedChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* part = Node::create();
    parent->addChild(child);
    parent->addProtectedChild(part);
    parent->setOpacity(51);
    parent->setColor({100, 100, 100});
    child->setColor({255, 0, 255});

    // The protected child takes on both values with neither cascade switched on, while the
    // ordinary one keeps its own.
    EXPECT_EQ(part->displayedColor(), (Color{100, 100, 100, 51}));
    EXPECT_EQ(child->displayedColor(), (Color{255, 0, 255, 255}));
    parent->setCascadeOpacity(true);
    EXPECT_EQ(child->displayedColor(), (Color{255, 0, 255, 51}));
    parent->setCascadeColor(true);
    // Channels multiply as shares of 255: 255 * 100 / 255 gives 100, and 0 stays 0.
    EXPECT_EQ(child->displayedColor(), (Color{100, 0, 100, 51}));
}

TEST_F(NodeTest, EachHookComesOnceWhateverTheHooksDoToTheTree) {
    Probe* parent = probe("parent");
    Probe* first = probe("first");
    Probe* doomed = probe("doomed");
    parent->addChild(first);
    parent->addChild(doomed);
    // Changes the list of children while the parent is going through it: one not yet reached is
    // removed, one is added and the current one leaves.
    first->entered = [&] {
        doomed->removeFromParent();
        parent->addProtectedChild(probe("late"));
        first->removeFromParent();
    };
    add(parent);
    // "doomed" leaves no line, as it was gone before its turn. "late" enters as soon as it is
    // added and not again when the parent moves on, and "first" is never shown because it left
    // before that stage.
    EXPECT_THAT(diary.take(), ElementsAre("parent enters", "first enters", "late enters", "first fades", "first exits",
                                          "parent is shown", "late is shown"));
    EXPECT_TRUE(first->isPaused());

    parent->removeFromParent();
    EXPECT_THAT(diary.take(), ElementsAre("parent fades", "late fades", "parent exits", "late exits"));
}

TEST_F(NodeTest, RemovalEndsTheSubtreesActionsOnlyWithCleanUp) {
    // Held by a reference, as the parent is taken off the stage twice and used again.
    const Ref<Node> parent = add(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    child->runAction(moveBy(1, {100, 0}));

    parent->removeFromParent(false);
    step(0.5f);
    add(parent.get());
    step(0.25f);
    // The half second off stage does not count. Only the 0.25 after the return moves the child, a
    // quarter of 100.
    EXPECT_EQ(child->position().x, 25);

    parent->removeFromParent();
    add(parent.get());
    step(0.25f);
    // The default removal cleans up, so the movement is gone for good and the child stays where it
    // had got to.
    EXPECT_EQ(child->position().x, 25);
}

TEST_F(NodeTest, AChildHolderTakesTheOrdinaryChildren) {
    struct Frame : Node {
        bool init() override {
            addProtectedChild(inner);
            // From here on addChild on the frame puts nodes into inner, while inner itself remains
            // a protected part of the frame.
            setChildHolder(inner);
            return true;
        }
        // Created by the initialiser, so it exists before init uses it.
        Node* inner = Node::create();
    };
    Frame* frame = make<Frame>();
    Node* child = Node::create();
    frame->addChild(child, 0, "child");
    frame->setCascadeOpacity(true);
    frame->setOpacity(7);
    EXPECT_EQ(child->parent(), frame->inner);
    // The opacity has to pass through inner to reach the child, so switching on the frame's
    // cascade must take effect in the holder as well.
    EXPECT_EQ(child->displayedColor().alpha, 7);

    // Searches in the holder, so callers need not know that the child really lives one level down.
    frame->removeChildByName("child");
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(NodeTest, MisuseIsReportedAndChangesNothing) {
    Node* child = add(Node::create());
    Node* other = Node::create();
    // The child already has a parent. Moving it silently would change the scene, so the call is
    // refused and the child stays where it is.
    other->addChild(child);
    other->addChild(nullptr);
    other->removeChild(child);
    EXPECT_EQ(child->parent(), scene());

    Component* twins[] = {make<Component>(), make<Component>()};
    for (Component* twin : twins) {
        twin->setName("twin");
        other->addComponent(twin);
    }
    // The first component keeps the name. The second is turned away and remains without an owner.
    EXPECT_EQ(other->component("twin"), twins[0]);
    EXPECT_EQ(twins[1]->owner(), nullptr);
    // Three lines for four bad calls, so at least one of them is ignored without a report.
    EXPECT_THAT(takeProblems(), SizeIs(3));
}

} // namespace
} // namespace stage
