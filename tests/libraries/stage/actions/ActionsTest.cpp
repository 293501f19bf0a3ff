/*
 * Runs actions on nodes of a live scene with chosen frame times, then checks the nodes and a diary
 * of the callbacks that ran. The first tests deal with values and timing, including frames longer
 * than a whole step. The later ones change the scene from inside a running action, where the order
 * within one frame decides what may still run. Taking the diary empties it, so each check sees
 * what came since the last.
 */
#include "libraries/stage/actions/Actions.hpp"

#include "tests/support/Probe.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using support::isNear;
using testing::ElementsAre;
using testing::IsEmpty;

class ActionsTest : public support::StageTest {
protected:
    Action* note(const std::string& entry) { return call(diary.writer(entry)); }

    support::Diary diary;
    Node* node = add(Node::create());
};

TEST_F(ActionsTest, TweensPassTheMiddleAndEndExactlyOnTime) {
    node->setPosition({0.1f, 0});
    node->setRotation(350);
    node->setOpacity(100);
    node->runAction(
        spawn({moveTo(0.3f, {10.7f, 20}), scaleTo(0.3f, 3, 0), rotateTo(0.3f, 20), fadeOut(0.3f)})->clone());
    advance(0.15f);
    EXPECT_THAT(node->position(), isNear({5.4f, 10}));
    EXPECT_THAT((Point{node->scaleX(), node->scaleY()}), isNear({2, 0.5f}));
    // Rotation takes the shorter way: from 350 to 20 is 30 degrees forward, so the middle is 365,
    // which reads as 5.
    EXPECT_NEAR(node->rotation(), 5, 0.01);
    EXPECT_EQ(node->opacity(), 50);

    advance(0.15f);
    // Compared exactly, since the end has to be the target itself and not a sum of rounded steps.
    EXPECT_EQ(node->position(), (Point{10.7f, 20}));
    EXPECT_EQ(node->rotation(), 20);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionsTest, MovesAddUp) {
    node->runAction(moveTo(1, {100, 0}));
    step(0.5f);
    // Both actions change the position at once. The first must add its share instead of writing an
    // absolute place, or the 10 upwards would be lost.
    node->runAction(moveBy(0.25f, {0, 10}));
    advance(0.5f);
    EXPECT_THAT(node->position(), isNear({100, 10}));
}

TEST_F(ActionsTest, ALongFrameSkipsNoStepAndLosesNoTime) {
    // A round lasts 1 second, the longer part of the spawn. After 2.25 seconds the third has begun
    // and its move is half done: 10 + 10 + 5 is 25.
    Action* round = sequence({note("round"), spawn({moveBy(0.5f, {10, 0}), delay(1)})});
    node->runAction(sequence({repeat(round, 3), note("done"), repeatForever(rotateBy(1, 90))}));
    step(2.25f);
    EXPECT_THAT(diary.take(), ElementsAre("round", "round", "round"));
    EXPECT_EQ(node->position().x, 25);
    step(3.25f);
    EXPECT_THAT(diary.take(), ElementsAre("done"));
    // The rounds end at 3 of the 5.5 seconds, and the remaining 2.5 at 90 degrees each give 225.
    EXPECT_EQ(node->rotation(), 225);
}

TEST_F(ActionsTest, AnInstantRepeatedForEverRunsOnceAFrame) {
    // The action takes no time, so repeating it until the frame's time is used up would never end.
    node->runAction(repeatForever(note("tick")));
    step();
    step();
    EXPECT_THAT(diary.take(), ElementsAre("tick", "tick"));
}

TEST_F(ActionsTest, EasingsFollowTheirCurvesAndLandExactly) {
    const auto move = [] { return moveTo(1, {1, 0}); };
    // The last two cases mirror each other around the middle: -0.1768 and 1.1768 add up to 1.
    const std::tuple<Ref<Action>, float, float> cases[] = {
        {easeBackIn(move()), 0.5f, -0.0877f},        {easeBackIn(sequence({move()})), 0.9f, 0.5912f},
        {easeElasticOut(move(), 1), 0.5f, 1.0313f},  {easeElasticInOut(move()), 0.425f, -0.1768f},
        {easeElasticInOut(move()), 0.575f, 1.1768f},
    };
    for (const auto& [action, time, expected] : cases) {
        node->setPosition({});
        node->runAction(action->clone());
        step(time);
        EXPECT_NEAR(node->position().x, expected, 0.001);
        step(1);
        EXPECT_EQ(node->position().x, 1);
    }
}

TEST_F(ActionsTest, AStepMayFreeItsNodeAndStopOthers) {
    Node* sibling = add(Node::create());
    const WeakRef<Node> watched = node;
    step();
    // The first call removes the node whose action is running. Nothing due later in that frame may
    // run: not its neighbour in the spawn, the next step, the node's second action or the
    // sibling's.
    node->runAction(sequence({spawn({call([&] { scene()->removeAllChildren(); }), note("beside")}), note("after")}));
    node->runAction(note("second"));
    sibling->runAction(note("sibling"));
    step();
    EXPECT_THAT(diary.take(), IsEmpty());
    EXPECT_EQ(watched.lock(), nullptr);
}

TEST_F(ActionsTest, WhatAStepStartsOrPausesCountsFromTheNextFrame) {
    node->runAction(call([&] {
        node->runAction(note("started"))->setTag(1);
        node->pause();
    }));
    // This was already running when the node got paused, so it still has its turn in that frame,
    // while the action started inside the call waits.
    node->runAction(note("due"));
    advance(0.1f);
    EXPECT_THAT(diary.take(), ElementsAre("due"));
    EXPECT_NE(node->actionByTag(1), nullptr);

    node->resume();
    step();
    EXPECT_THAT(diary.take(), ElementsAre("started"));
    EXPECT_EQ(node->actionByTag(1), nullptr);
}

TEST_F(ActionsTest, ATargetedActionChangesAPausedNodeAndOutlivesIt) {
    Node* other = add(Node::create());
    other->pause();
    node->runAction(sequence({targeted(other, moveBy(1, {10, 0})), note("over")}));
    step(0.5f);
    EXPECT_EQ(other->position().x, 5);

    // Losing the target does not stall the sequence, which goes on to its note.
    other->removeFromParent();
    step();
    EXPECT_THAT(diary.take(), ElementsAre("over"));
}

TEST_F(ActionsTest, AMissingOrAlreadyRunningActionIsReportedAndLeftOut) {
    node->runAction(nullptr);
    // Together with the line above this makes four mistakes: a null action run, one in a sequence,
    // one repeated, and an action given to the scene while the node runs it. The valid note still
    // runs, and just once.
    scene()->runAction(node->runAction(sequence({nullptr, repeat(nullptr, 2), note("once")})));
    step();
    EXPECT_THAT(diary.take(), ElementsAre("once"));
    EXPECT_THAT(takeProblems(), testing::SizeIs(4));
}

} // namespace
} // namespace stage
