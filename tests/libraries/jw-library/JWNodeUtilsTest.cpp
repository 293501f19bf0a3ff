/*
 * Runs the node helpers on a small live tree: root holds a and b, and a holds a1. Each test
 * changes that tree through one helper and reads the effect back from the nodes, from the order of
 * visits, or from the number of events heard. The fixture's members build the tree in the order
 * they are declared, so a parent has to stand above its children.
 */
#include "libraries/jw-library/JWNodeUtils.hpp"

#include "tests/support/StageTest.hpp"

namespace jw {
namespace {

using stage::Node;
using stage::Rect;

class NodeUtilsTest : public support::StageTest {
protected:
    static Node* childOf(Node* parent, std::string_view name) {
        Node* child = Node::create();
        parent->addChild(child, 0, name);
        return child;
    }

    Node* root = childOf(scene(), "root");
    Node* a = childOf(root, "a");
    Node* a1 = childOf(a, "a1");
    Node* b = childOf(root, "b");
};

TEST_F(NodeUtilsTest, WalksChildrenFirstEvenIfTheyRemoveThemselves) {
    root->addProtectedChild(Node::create());
    doRecursively(root, &Node::setTag, 7);
    pauseAll(a);
    EXPECT_TRUE(a1->tag() == 7 && a1->isPaused() && !b->isPaused());
    resumeAll(root);
    EXPECT_FALSE(a1->isPaused());

    std::vector<std::string> names;
    doRecursively(root, [&](Node* node) {
        names.push_back(node->name());
        // Taking nodes out in mid-walk is allowed because a node is visited after its children: a1
        // and a are gone before the walk goes on to b.
        node->removeFromParent();
    });
    EXPECT_THAT(names, testing::ElementsAre("a1", "a", "b", "root"));
}

TEST_F(NodeUtilsTest, MeasuresDescendantsDownToTheDepthAsked) {
    root->setContentSize({20, 20});
    a->setContentSize({5, 5});
    a->setPosition({-10, 0});
    a->setScale(2);
    a1->setContentSize({1, 30});
    EXPECT_EQ(getCascadeContentSize(root, 0), (Rect{{0, 0}, {20, 20}}));
    // Scaled by 2, a covers x from -10 to 0, and root reaches 20, so the width is 30.
    EXPECT_EQ(getCascadeContentSize(root, 1), (Rect{{-10, 0}, {30, 20}}));
    // Scales multiply down the tree: a1 is 30 high inside a, which doubles it to 60.
    EXPECT_EQ(getCascadeContentSize(root, 2), (Rect{{-10, 0}, {30, 60}}));
}

TEST_F(NodeUtilsTest, ActuallyVisibleMeansOnStageUnderNoHiddenAncestor) {
    EXPECT_TRUE(isActuallyVisible(a1));
    root->setVisible(false);
    for (const Node* node : {a1, Node::create(), static_cast<Node*>(nullptr)}) {
        EXPECT_FALSE(isActuallyVisible(node));
    }
}

TEST_F(NodeUtilsTest, AUniqueListenerIsRemovedWithItsHandleEvenAfterItsNodeDied) {
    int heard = 0;
    auto handle = make_unique_listener(director().events().addCustomListener("news", [&](auto&) { ++heard; }));
    director().events().dispatch("news");
    // Assigning a new handle destroys the old one, which takes the first listener away, so the
    // second dispatch is not counted.
    handle = make_unique_listener(stage::KeyListener::create());
    director().events().dispatch("news");
    EXPECT_EQ(heard, 1);

    director().events().addListener(handle.get(), b);
    b->removeFromParent();
    step();
    EXPECT_FALSE(handle->isListening());
}

} // namespace
} // namespace jw
