/*
 * Checks the builders that chain actions into a sequence or a spawn, and the moves measured in
 * fractions of the parent's size. The fixture's clock drives the node, and a diary records when
 * the callbacks run.
 */
#include "libraries/jw-library/JWAction.hpp"

#include "libraries/stage/actions/Actions.hpp"
#include "tests/support/Probe.hpp"
#include "tests/support/StageTest.hpp"

namespace jw {
namespace {

using support::isNear;
using testing::ElementsAre;

class ActionBuilderTest : public support::StageTest {
protected:
    support::Diary diary;
    stage::Node* node = add(stage::Node::create());
};

TEST_F(ActionBuilderTest, ASequenceRunsInOrderForTheSumOfItsParts) {
    node->runAction(Sequence::create());
    EXPECT_EQ(Sequence::create()->delay(2)->duration(), 2);
    auto* built = Sequence::create()->then(diary.writer("a"))->delay(1)->then(diary.writer("b"));
    // The result is not kept, because then() extends the sequence it is called on.
    built->then(stage::moveBy(2, {10, 0}))->then(diary.writer("c"));
    EXPECT_EQ(built->duration(), 3);

    node->runAction(built->clone());
    step(2);
    EXPECT_THAT(diary.take(), ElementsAre("a", "b"));
    // The move starts after the delay of 1 s, so at 2 s it is halfway through: 5 of 10 points.
    EXPECT_EQ(node->position().x, 5);
    step(1);
    EXPECT_THAT(diary.take(), ElementsAre("c"));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionBuilderTest, ASpawnRunsAllAtOnceForTheLongest) {
    auto* built = Spawn::create()->with(stage::moveBy(1, {10, 0}))->delay(2)->with(diary.writer("a"));
    EXPECT_EQ(node->runAction(built)->duration(), 2);
    step(1);
    EXPECT_THAT(diary.take(), ElementsAre("a"));
    EXPECT_EQ(node->position().x, 10);
    EXPECT_FALSE(built->isDone());
}

TEST_F(ActionBuilderTest, RelativeMovesAddUpAndOnlyMovesByReverse) {
    node->setNormalizedPosition({0.25f, 0.5f});
    node->runAction(RelativeMoveBy::create(1, {-0.5f, 0})->reverse()->clone());
    step(0.5f);
    node->runAction(RelativeMoveBy::create(0.25f, {0, 0.1f}));
    advance(0.5f);
    // The reversed move adds 0.5 to x and the second one 0.1 to y, which gives (0.75, 0.6) of 480
    // by 320 points.
    EXPECT_THAT(node->position(), isNear({360, 192}));

    auto* home = RelativeMoveTo::create(1, {0.25f, 0});
    EXPECT_EQ(home->reverse(), nullptr);
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("JWAction.cpp function:reverse")));
    node->runAction(home->clone());
    step(0.5f);
    // Halfway from (0.75, 0.6) to (0.25, 0).
    EXPECT_THAT(node->normalizedPosition(), isNear({0.5f, 0.3f}));
}

} // namespace
} // namespace jw
