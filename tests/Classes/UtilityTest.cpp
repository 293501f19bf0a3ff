/*
 * Tests the helpers that carry rotation, scale, position and length between a node, its ancestors
 * and the screen, and the opening of scene files. The fixture nests three nodes, table, seat and
 * card, whose rotations and scales differ, so a result shows which of them took part. Problems
 * that the helpers report are collected with takeProblems.
 */
#include "Classes/Utility.hpp"

#include "Classes/SceneUtils.hpp"
#include "libraries/stage/files/Files.hpp"
#include "tests/support/StageTest.hpp"

namespace vesko {
namespace {

using stage::Node;
using support::isNear;
using testing::ElementsAre;
using testing::HasSubstr;

struct UtilityTest : support::StageTest {
    // The members are initialised in this order, and each node is the parent of the next, so the
    // declarations must not be rearranged.
    Node* table = nest(scene(), 10, 4);
    Node* seat = nest(table, 20, 0.5f);
    Node* card = nest(seat, 5, 3);

    UtilityTest() : StageTest{{960, 640}} {}

    static Node* nest(Node* parent, float rotation, float scale) {
        Node* node = Node::create();
        node->setPosition({30, 40});
        node->setRotation(rotation);
        node->setScale(scale);
        parent->addChild(node);
        return node;
    }
};

TEST_F(UtilityTest, RotationsAddUpAndScalesMultiplyUpToTheAncestor) {
    // All three nodes count: 1 + 5 + 20 + 10 = 36. Up to table, its own 10 is left out, which
    // gives 26. As card is not above seat, that walk goes to the top: 1 + 20 + 10 = 31.
    EXPECT_EQ(convertToWorldRotation(card, 1), 36);
    EXPECT_EQ(convertToWorldRotation(nullptr, 15), 15);
    EXPECT_EQ(convertToAncestorRotation(card, table, 1), 26);
    EXPECT_EQ(convertToAncestorRotation(seat, card, 1), 31);
    // Scales work the same way: 2 * 3 * 0.5 * 4 = 12 to the top, and 2 * 3 * 0.5 = 3 below table.
    EXPECT_EQ(convertToWorldScale(card, 2), 12);
    EXPECT_EQ(convertToAncestorScale(card, table, 2), 3);
    EXPECT_EQ(convertToAncestorScale(card, card, 2), 2);
}

TEST_F(UtilityTest, ANodeIsBroughtToItsPlaceInTheWorld) {
    const auto expectAt = [&](stage::Point position, float rotation, float scale) {
        EXPECT_THAT(card->toWorldSpace({}), isNear(position));
        EXPECT_FLOAT_EQ(card->rotation(), rotation);
        EXPECT_FLOAT_EQ(card->scale(), scale);
    };
    // The target is given in world terms, so the parents' share is taken out: rotation 90 - (20 +
    // 10) = 60 and scale 1 / (0.5 * 4) = 0.5. A duration of 0 applies at once.
    transformNode(card, {.rotation = 90, .scale = 1, .x = 200, .y = 100}, 0);
    expectAt({200, 100}, 60, 0.5f);

    transformNode(card, {.rotation = 30, .scale = 2, .x = 10, .y = 20}, 0.3f);
    expectAt({200, 100}, 60, 0.5f);
    advance(0.35f);
    expectAt({10, 20}, 0, 1);

    // Without a parent there is no space to convert into, so the node stays put and the call is
    // reported.
    Node* orphan = Node::create();
    transformNode(orphan, {.x = 5}, 0);
    EXPECT_EQ(orphan->position(), stage::Point{});
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Classes/Utility.cpp function:transformNode")));
}

TEST_F(UtilityTest, LengthsGoByTheViewAndTheScreen) {
    EXPECT_EQ(convertPointToPixel(10), 20);
    EXPECT_EQ(convertPointToDp(10), 20);
    EXPECT_EQ(convertDpToPoint(10), 5);
}

TEST_F(UtilityTest, ASceneFileOpensAsASceneOrAsANode) {
    writableFolder().write("scenes/Plain.scene", R"(<Node size="30 20"/>)");
    stage::Files::instance().addSearchPath(writableFolder().path());
    const SceneUtils& utils = *SceneUtils::getInstance();

    const auto& children = utils.openScene("Plain")->children();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->tag(), 255);
    EXPECT_EQ(utils.openNode("Plain")->contentSize(), (stage::Size{30, 20}));
    EXPECT_EQ(utils.openScene("Absent"), nullptr);
    EXPECT_EQ(takeProblems().size(), 1u);
}

} // namespace
} // namespace vesko
