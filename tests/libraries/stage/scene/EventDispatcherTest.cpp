/*
 * Checks who hears an event, in which order, and what handlers may do to the dispatcher and the
 * tree while it is delivering. Listeners write their name into a diary, so one expectation covers
 * both the set of receivers and their order. Listeners are tied to a node, to a fixed number or to
 * an event name; the node ones follow the drawing order and depend on the node being on stage and
 * running. Input is simulated by the base fixture.
 */
#include "libraries/stage/graphics/View.hpp"
#include "tests/support/Probe.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using support::isNear;
using testing::ElementsAre;
using testing::IsEmpty;

class EventDispatcherTest : public support::StageTest {
protected:
    KeyListener* keyListener(const std::string& name) {
        auto* listener = KeyListener::create();
        listener->onReleased = diary.writer(name);
        return listener;
    }

    Node* keyNode(const std::string& name) {
        Node* node = Node::create();
        events.addListener(keyListener(name), node);
        return node;
    }

    TouchListener* addTouchListener(Node* node, const std::string& name, bool claims) {
        auto* listener = TouchListener::create();
        // Captures the name by value, since the parameter is gone by the time a touch arrives.
        // Whether the listener claims the touch is fixed here, and the later callbacks depend on
        // it.
        listener->onBegan = [=, this](const Touch&, Event&) { return diary.write(name + " began"), claims; };
        listener->onMoved = diary.writer(name + " moved");
        listener->onEnded = diary.writer(name + " ended");
        listener->onCancelled = diary.writer(name + " cancelled");
        events.addListener(listener, node);
        return listener;
    }

    // Refers to the director's own dispatcher, which the base class must have ready before this
    // member is initialised.
    EventDispatcher& events = director().events();
    support::Diary diary;
};

TEST_F(EventDispatcherTest, GoesFromFrontToBackBetweenTheFixedPriorities) {
    // Added in falling order, so the expected order shows that they are sorted by number rather
    // than by arrival.
    events.addFixedListener(keyListener("2"), 2);
    events.addFixedListener(keyListener("1"), 1);
    events.addFixedListener(keyListener("-1"), -1);
    director().overlay()->addChild(keyNode("overlay"));
    add(keyNode("front"), 1);
    Node* parent = add(keyNode("parent"));
    events.addListener(keyListener("parent again"), parent);
    parent->addChild(keyNode("child"));
    parent->addChild(keyNode("behind"), -1);
    parent->addProtectedChild(keyNode("part"));
    add(keyNode("paused"))->pause();
    // The reference keeps the node alive without a parent, so its silence comes from being off
    // stage and not from being freed.
    const Ref<Node> offStage = keyNode("off stage");

    pressBack();
    // Negative numbers come before the tree and positive ones after it. Within the tree a child
    // precedes its parent unless its order is negative, as with "behind", which lies beneath the
    // parent. An ordinary child comes before a protected one of equal order, and two listeners on
    // one node keep the order in which they were added.
    EXPECT_THAT(diary.take(),
                ElementsAre("-1", "overlay", "front", "child", "part", "parent", "parent again", "behind", "1", "2"));
}

TEST_F(EventDispatcherTest, OnlyClaimantsFollowATouchAndASwallowerHidesItFromTheRest) {
    // Siblings added later lie in front, so the touch travels from the last listener added to this
    // first one.
    addTouchListener(add(Node::create()), "hidden", true);
    addTouchListener(add(Node::create()), "swallower", true)->swallows = true;
    // Swallowing takes effect only together with a claim. This one declines, so the touch goes on
    // to the swallower and its moves are not sent here.
    addTouchListener(add(Node::create()), "passer", false)->swallows = true;
    Touch seen;
    // Replaces the callback that would write "top moved", which is why the diary has no such line
    // although this listener follows the touch.
    addTouchListener(add(Node::create()), "top", true)->onMoved = [&](const Touch& touch, Event&) { seen = touch; };

    drag({10, 20}, {50, 100}, 2);
    EXPECT_THAT(diary.take(), ElementsAre("top began", "passer began", "swallower began", "swallower moved",
                                          "swallower moved", "top ended", "swallower ended"));
    EXPECT_THAT(seen.startLocation, isNear({10, 20}, 1));
    // Two moves cover (40, 80), and delta holds just the latest, (20, 40), while the start
    // location stays at the press.
    EXPECT_THAT(seen.delta(), isNear({20, 40}));
}

TEST_F(EventDispatcherTest, AClaimantPausedInMidTouchIsCancelledAndADeadOneIsLeftAlone) {
    Node* paused = add(Node::create());
    Node* dead = add(Node::create());
    addTouchListener(paused, "paused", true);
    addTouchListener(dead, "dead", true);
    press({5, 5});
    diary.take();

    paused->pause();
    dead->removeFromParent();
    move({9, 9});
    release({9, 9});
    // The paused node still exists and is told that its touch is over. The removed one gets
    // neither a cancellation nor an end.
    EXPECT_THAT(diary.take(), ElementsAre("paused cancelled"));
}

TEST_F(EventDispatcherTest, AHandlerMayRemoveAndAddListenersAndRaiseEvents) {
    Listener* first = nullptr;
    Listener* second = nullptr;
    // Captures by reference because first and second receive their values only after this handler
    // has been made.
    first = events.addCustomListener("outer", [&](CustomEvent& event) {
        // The handler removes itself and still uses its captures afterwards, so the dispatcher
        // must keep the callback alive until it returns.
        events.removeListener(first);
        events.removeListener(second);
        events.addCustomListener("outer", diary.writer("added"));
        // A nested dispatch runs to its end before this handler continues. That is why "inner"
        // precedes "7" and the outer event's data can still be read.
        events.dispatch("inner");
        diary.write(std::to_string(*event.data<int>()));
    });
    second = events.addCustomListener("outer", diary.writer("second"));
    events.addCustomListener("inner", [&](CustomEvent& event) {
        diary.write("inner");
        event.stopPropagation();
    });
    events.addCustomListener("inner", diary.writer("stopped"));
    step();

    events.dispatch("outer", 7);
    // "second" was removed before its turn and is skipped, while "added" arrived too late for the
    // event in progress and waits for the next one.
    EXPECT_THAT(diary.take(), ElementsAre("inner", "7"));
    events.dispatch("outer");
    EXPECT_THAT(diary.take(), ElementsAre("added"));
}

TEST_F(EventDispatcherTest, AHandlerMayFreeTheWholeTree) {
    add(keyNode("below"));
    Node* node = add(Node::create());
    auto* listener = KeyListener::create();
    listener->onReleased = [&](Key, Event&) {
        scene()->removeAllChildren();
        // Touches the node after the tree has let go of it, which works only if something holds
        // the node until the handler is done. The listener below must then hear nothing, as its
        // node has left the stage.
        node->setTag(1);
    };
    events.addListener(listener, node);
    step();
    pressBack();
    EXPECT_THAT(diary.take(), IsEmpty());
}

TEST_F(EventDispatcherTest, TypedTextArrivesAsWholeCharacters) {
    auto* listener = TextListener::create();
    // Copies the view into a string of its own for the diary.
    listener->onText = [this](std::string_view text, Event&) { diary.write(std::string{text}); };
    events.addListener(listener, scene());
    director().view()->setTakesText(true);
    type("Cắt");
    // The accented letter takes several bytes in UTF-8 but has to arrive in one call, never split.
    EXPECT_THAT(diary.take(), ElementsAre("C", "ắ", "t"));
}

} // namespace
} // namespace stage
