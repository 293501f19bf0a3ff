/*
 * Drives the director frame by frame and checks how scenes replace one another, what a fade
 * blocks, how long the loop may sleep and how time is charged. Scenes are probes that write their
 * hooks into a shared diary; a test runs scenes, steps the clock and compares what has been
 * written since the last take. Because taking also empties the diary, the place of each take
 * decides which hooks an expectation covers. A scene asked for takes effect in a later step, not
 * inside runScene.
 */
#include <thread>

#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/graphics/View.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "tests/support/Probe.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using support::looksLike;
using testing::ElementsAre;
using testing::IsEmpty;

class DirectorTest : public support::StageTest {
protected:
    // The coloured layer gives the scene something a pixel test can recognise; with the default
    // clear colour only the diary tells scenes apart.
    Scene* sceneNamed(std::string_view name, Color color = Color::Clear) {
        Scene* made = make<support::Probe>(diary, name);
        made->addChild(ColorLayer::create(color));
        return made;
    }

    // Brings a scene up without a fade and throws away its hooks, so that the diary starts empty
    // for the change under test.
    void begin(Scene* first) {
        director().runScene(first);
        step();
        diary.take();
    }

    support::Diary diary;
};

TEST_F(DirectorTest, FadesThroughBlackAndFreesTheOldScene) {
    begin(sceneNamed("old", Color::rgb(0xFF0000)));
    // A weak reference does not keep the scene alive, so it can show at the end that nobody else
    // does either.
    const WeakRef<Scene> old = scene();
    director().runScene(sceneNamed("new", Color::rgb(0x0000FF)), 0.5f);
    // Five seconds are ten times the length of the fade, yet it has merely begun afterwards: the
    // step that starts a fade does not count towards it.
    step(5);
    EXPECT_THAT(diary.take(), ElementsAre("old fades", "new enters"));

    // The first half darkens the old scene and the second lights up the new one. At 0.125 of 0.5
    // seconds red is at half, at 0.25 the screen is black, and at 0.375 blue is at half.
    for (const std::uint32_t expected : {0x800000, 0x000000, 0x000080}) {
        step(0.125f);
        EXPECT_THAT(pixel({479, 319}), looksLike(Color::rgb(expected)));
    }
    EXPECT_THAT(diary.take(), IsEmpty());

    step(0.125f);
    EXPECT_THAT(pixel({0, 0}), looksLike(Color::rgb(0x0000FF)));
    EXPECT_THAT(diary.take(), ElementsAre("old exits", "new is shown"));
    EXPECT_EQ(old.lock(), nullptr);
}

TEST_F(DirectorTest, AFadeBreaksOffTheTouchAndDeliversNothing) {
    auto* touches = TouchListener::create();
    // The comma expression writes the line and then returns true, which claims the touch. Without
    // the claim there would be nothing to cancel.
    touches->onBegan = [this](const Touch&, Event&) { return diary.write("began"), true; };
    touches->onEnded = diary.writer("ended");
    touches->onCancelled = diary.writer("cancelled");
    director().events().addFixedListener(touches, 1);
    director().events().addCustomListener("news", diary.writer("news"));

    press({10, 10});
    director().runScene(Scene::create(), 0.5f);
    step();
    release({10, 10});
    tap({10, 10});
    director().events().dispatch("news");
    // The held touch is cancelled as the fade starts. The release, the whole tap and the custom
    // event that follow leave no lines, and they are not kept for later either.
    EXPECT_THAT(diary.take(), ElementsAre("began", "cancelled"));

    advance(0.5f);
    director().events().dispatch("news");
    EXPECT_THAT(diary.take(), ElementsAre("news"));
}

TEST_F(DirectorTest, OfTheScenesAskedForDuringAFadeTheLastFollowsIt) {
    director().runScene(sceneNamed("first"), 0.5f);
    step();
    director().runScene(sceneNamed("dropped"));
    director().runScene(sceneNamed("last"));
    advance(0.5f);
    // "dropped" never enters, since the later request replaced it while waiting. "last" was asked
    // for without a fade, but still passes through the same four hooks once the first fade is
    // complete.
    EXPECT_THAT(diary.take(), ElementsAre("first enters", "first is shown", "first fades", "last enters", "first exits",
                                          "last is shown"));
}

TEST_F(DirectorTest, ShutsDownInTheMiddleOfAFadeAndIsThenAsNew) {
    begin(sceneNamed("old"));
    const Ref<Node> heldElsewhere = Node::create();
    // The action, the posted call and the listener each hold a counted reference to the node, one
    // in each place the director has to empty when it shuts down.
    heldElsewhere->runAction(call([held = heldElsewhere] {}));
    director().scheduler().post([held = heldElsewhere] {});
    director().events().addCustomListener("news", [held = heldElsewhere](CustomEvent&) {});
    director().runScene(sceneNamed("new"), 0.5f);
    director().end();
    step();
    diary.take();

    restart();
    // The new scene had entered but was never shown, so it gets no such line, yet it is still told
    // to fade and exit.
    EXPECT_THAT(diary.take(), ElementsAre("old exits", "new fades", "new exits"));
    // One reference is the test's own; a higher count would mean that a closure survived the
    // shutdown.
    EXPECT_EQ(heldElsewhere->referenceCount(), 1u);
    EXPECT_FALSE(director().isEnding());
    scene()->runAction(call(diary.writer("acts")));
    step();
    EXPECT_THAT(diary.take(), ElementsAre("acts"));
}

TEST_F(DirectorTest, TheFirstSceneIsUpBeforeWhatWasPostedDuringTheStartUp) {
    shutDown();
    director().scheduler().post(diary.writer("posted"));
    director().runScene(sceneNamed("first"));
    director().step(0);
    // Only the last line is compared: the scene's own hooks must all come before the posted call,
    // although that was queued first.
    EXPECT_EQ(diary.take().back(), "posted");
}

TEST_F(DirectorTest, SleepsUntilTheNextThingThatChanges) {
    EXPECT_EQ(director().idleTime(), Forever);
    Node* node = add(Node::create());
    node->schedule("slow", 3, [](float) {});
    node->runAction(repeatForever(sequence({delay(2), moveBy(0.25f, {1, 0})})));
    step(0.5f);
    // The nearest change wins. The action's delay has 2 - 0.5 = 1.5 seconds left, and the timer
    // 2.5.
    EXPECT_FLOAT_EQ(director().idleTime(), 1.5f);
    step(1.5f);
    // During a movement each frame differs, so there is no time to sleep.
    EXPECT_EQ(director().idleTime(), 0);
    step(0.25f);
    // At 2.25 seconds the sequence has begun a new delay of 2, so the timer due at 3 is now
    // nearest.
    EXPECT_FLOAT_EQ(director().idleTime(), 0.75f);

    node->pause();
    // The paused node's timer and action no longer count, and this one is marked as not keeping
    // the loop awake, so the wait is endless again.
    director().scheduler().schedule({.owner = this, .callback = [](float) {}, .keepsAwake = false});
    EXPECT_EQ(director().idleTime(), Forever);
    director().scheduler().post([] {});
    EXPECT_EQ(director().idleTime(), 0);
}

TEST_F(DirectorTest, WhatStartsAfterALongSleepIsNotChargedForIt) {
    Node* node = add(Node::create());
    // Takes any arguments, because key handlers, timers, posts and actions call it with different
    // ones.
    const auto startThings = [&](auto&&...) {
        node->runAction(moveBy(1, {10, 0}));
        node->schedule("soon", 1, diary.writer("too soon"));
    };
    auto* keys = KeyListener::create();
    keys->onReleased = startThings;
    director().events().addListener(keys, node);
    director().scheduler().post(startThings);
    node->schedule("late", 60, startThings);
    node->runAction(sequence({delay(60), call(startThings)}));

    const InputEvent input[] = {KeyInput{Key::Back, false}};
    // One step of 60 seconds sets off all four sources. Had any movement or timer been charged
    // with that same step, it would have finished at once.
    director().step(60, input);
    EXPECT_EQ(node->position().x, 0);
    EXPECT_THAT(diary.take(), IsEmpty());
    step(1);
    // Four movements of 10 add up to 40, which proves that each source fired exactly once.
    EXPECT_EQ(node->position().x, 40);
}

TEST_F(DirectorTest, APostFromAnotherThreadWakesTheView) {
    director().view()->wait({});
    // A plain bool is enough, because the posted call runs inside step on this thread. It is
    // declared before the thread, which joins on destruction and so cannot outlive it.
    bool called = false;
    const std::jthread poster{[&] { director().scheduler().post([&] { called = true; }); }};
    while (!called) {
        // Without the wake-up this would sleep for up to an hour. The loop allows for the wait
        // returning before the post has arrived.
        director().view()->wait(std::chrono::hours{1});
        step();
    }
}

} // namespace
} // namespace stage
