/*
 * Drives dialogs in a simulated window and checks what they report, in which order, and what stays
 * alive afterwards. Many cases read a box from a scene file with `open`, which makes its callbacks
 * and clicks write into one diary; `shown` also shows it, and `settle` lets time pass and empties
 * the diary for the next comparison. A show or hide that is asked for during a transition waits
 * until the transition ends, so a test has to advance the clock before it looks. The dialogs share
 * one DialogManager instance, so levels depend on what is already open.
 */
#include "libraries/jw-library/JWBackButtonComponent.hpp"
#include "libraries/jw-library/JWBackButtonListener.hpp"
#include "libraries/jw-library/JWDialogComponent.hpp"
#include "libraries/jw-library/JWDialogManager.hpp"
#include "libraries/jw-library/JWGenericLoader.hpp"
#include "libraries/jw-library/JWLoaders.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/reader/SceneReader.hpp"
#include "tests/support/Probe.hpp"
#include "tests/support/StageTest.hpp"

namespace jw::dialog {
namespace {

using stage::Node;
using stage::Ref;
using stage::WeakRef;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Clear of the 200 by 100 box that the scene file places at (240, 160), so a tap here counts as
// one beside the dialog.
constexpr stage::Point Outside{5, 5};

class Box : public Dialog, public BackButtonListener<Box> {
public:
    static Box* create() { return stage::make<Box>(); }

    // Registered from birth, so a further `registerListener` on a box is already the second one.
    Box() { registerListener(this); }
    void onBackButtonPressed() override { hide(); }

    using Dialog::autoScaleEnabled;
    using Dialog::extraScaleFactor;
};

class DialogTest : public support::StageTest {
protected:
    // The scene must be on disk and its folder on the search path before `open` asks the reader
    // for "Box".
    DialogTest() {
        writableFolder().write("scenes/Box.scene", R"(
            <Box size="200 100" position="240 160" touchEnabled="true">
              <Widget name="button" size="40 40" position="50% 50%" touchEnabled="true"/>
            </Box>)");
        stage::Files::instance().addSearchPath(writableFolder().path());
    }

    /// A dialog from the scene file, which writes what becomes of it into the diary.
    Box* open(const std::string& name) {
        // The library maps the element names of the scene to loaders, so a new element in
        // Box.scene needs an entry here too.
        stage::LoaderLibrary loaders;
        loaders.add("Box", GenericLoader<Box, UiWidgetLoader>::loader()).add("Widget", stage::make<UiWidgetLoader>());
        Box* box = stage::SceneReader{loaders}.readAs<Box>("Box");
        buttonOf(box)->setClickListener(diary.writer(name + " clicked"));
        box->addDialogWillShowCallback(diary.writer(name + " will show"))
            ->addDialogDidShowCallback(diary.writer(name + " did show"))
            ->addDialogWillHideCallback(diary.writer(name + " will hide"))
            ->addDialogDidHideCallback(diary.writer(name + " did hide"));
        return box;
    }

    Box* shown(const std::string& name) {
        Box* box = open(name);
        box->show();
        settle();
        return box;
    }

    static stage::Widget* buttonOf(Box* box) { return dynamic_cast<stage::Widget*>(box->childByName("button")); }

    // `take` empties the diary, so each call returns only what was written since the last one.
    std::vector<std::string> settle() {
        advance(0.1f);
        return diary.take();
    }

    DialogManager& manager = *DialogManager::getInstance();
    support::Diary diary;
};

// The rows with 0.95 and 0.85 are sized so that the 480 by 320 window divided by the dialog gives
// just those ratios: the fourth expects 0.85 * 0.9 = 0.765. An extra factor of 0.5 halves the
// automatic 0.7253, while 0.9 leaves it as it is. A dialog without a size must come out at 1 and
// not divide by zero.
TEST_F(DialogTest, FitsTheWindow) {
    const struct {
        stage::Size size;
        bool automatic;
        float extra;
        float scale;
    } cases[] = {
        {{400, 300}, true, 0, 0.7253f},
        {{400, 300}, true, 0.5f, 0.3627f},
        {{400, 300}, true, 0.9f, 0.7253f},
        {{480 / 0.95f, 320 / 0.85f}, false, 0.9f, 0.765f},
        {{480 / 0.8f, 320 / 0.85f}, false, 0.9f, 1},
        {{1000, 1000}, true, 0, 1},
        {{0, 0}, true, 0.9f, 1},
    };
    for (const auto& [size, automatic, extra, scale] : cases) {
        Box* box = Box::create();
        box->setContentSize(size);
        box->autoScaleEnabled = automatic;
        box->extraScaleFactor = extra;
        box->show();
        EXPECT_NEAR(box->scaleY(), scale, 0.0001) << size.width << ", extra " << extra;
    }
}

// Covering takes the larger ratio: 480 / 960 = 0.5 wins over 320 / 1280 = 0.25.
TEST_F(DialogTest, OneWithASizeAtInitStartsOutCoveringTheWindow) {
    struct Sized : Dialog {
        Sized() { setContentSize({960, 1280}); }
    };
    EXPECT_EQ(stage::make<Sized>()->scale(), 0.5f);
}

// Lower numbers run first, and equal ones in the order they were added. The callback that adds
// "late" does so while the list is being run, and the new entry has no part in that round. No time
// passes before the diary is read, so `show` itself runs these callbacks.
TEST_F(DialogTest, CallbacksRunByPriorityAndMayAddMore) {
    Box* box = Box::create();
    box->addDialogWillShowCallback(diary.writer("first"), 5)
        ->addDialogWillShowCallback(diary.writer("second"), 0)
        ->addDialogWillShowCallback(diary.writer("third"), 5)
        ->addDialogWillShowCallback([&](Dialog* dialog) { dialog->addDialogWillShowCallback(diary.writer("late"), 1); })
        ->addDialogWillShowCallback(diary.writer("fourth"), 0)
        ->show();
    EXPECT_THAT(diary.take(), ElementsAre("second", "fourth", "first", "third"));
}

TEST_F(DialogTest, OnlyTheTopOneAnswersTapsAndTheBackKey) {
    scene()->addComponent(BackButtonComponent::create(diary.writer("scene back")));
    Box* lower = shown("lower");
    // Held weakly so that the test can see the dialog being freed once it is hidden.
    const WeakRef<Box> upper = shown("upper");
    EXPECT_EQ(upper.lock()->getContainer()->parent(), lower->getContainer());

    // Both boxes lie at the same place, so this point also hits the upper button, and that one
    // must get the click.
    tap(buttonOf(lower));
    pressKey(stage::Key::Enter);
    EXPECT_THAT(settle(), ElementsAre("upper clicked"));
    pressBack();
    EXPECT_THAT(settle(), ElementsAre("upper will hide", "upper did hide"));
    EXPECT_EQ(upper.lock(), nullptr);

    tap(buttonOf(lower));
    // A point just inside the corner of the box is no tap beside it, so it must not hide the
    // dialog.
    tap(lower->toWorldSpace({5, 5}));
    EXPECT_THAT(settle(), ElementsAre("lower clicked"));
    tap(Outside);
    EXPECT_THAT(settle(), ElementsAre("lower will hide", "lower did hide"));
    // The scene's own listener hears the key only now, with no dialog left to take it.
    pressBack();
    EXPECT_THAT(settle(), ElementsAre("scene back"));
}

// The component spares just the node that carries it: its child is paused with the rest of the
// scene. Its callbacks come once for the first dialog opened and once for the last one closed, so
// `told` holds `lower` twice and never `upper`.
TEST_F(DialogTest, PausesTheSceneButForNodesWithTheComponent) {
    Node* exempt = add(Node::create());
    Node* child = Node::create();
    exempt->addChild(child);
    std::vector<Dialog*> told;
    const auto tell = [&](Dialog* dialog) { told.push_back(dialog); };
    exempt->addComponent(DialogComponent::create()->setPauseCallback(tell)->setResumeCallback(tell));

    // The strong reference keeps the dialog valid after it is hidden, since the last comparison
    // still needs its address.
    const Ref<Box> lower = shown("lower");
    shown("upper")->hide();
    settle();
    EXPECT_TRUE(scene()->isPaused() && child->isPaused());
    EXPECT_FALSE(exempt->isPaused() || lower->isPaused());

    lower->hide();
    settle();
    EXPECT_FALSE(scene()->isPaused() || child->isPaused());
    EXPECT_THAT(told, ElementsAre(lower, lower));
}

// The two transitions run one after the other and take 0.5 seconds in all. At 0.4 the move is
// complete (240 + 10 = 250), but the dialog is not yet reported as shown. The tap outside falls
// into that time and is ignored, and the second dialog, asked for twice, appears once.
TEST_F(DialogTest, RequestsWaitForTheTransitionAndAreNotQueuedTwice) {
    Box* first = open("first");
    first->addShowingTransition(stage::moveBy(0.25f, {10, 0}))->addShowingTransition(stage::delay(0.25f));
    first->show();
    Box* second = open("second");
    second->show();
    second->show();
    tap(Outside);
    advance(0.4f);
    EXPECT_THAT(diary.take(), ElementsAre("first will show"));
    EXPECT_EQ(first->position().x, 250);

    EXPECT_THAT(settle(), ElementsAre("first did show", "second will show", "second did show"));
    EXPECT_EQ(manager.getTopDialogLevel(), 2u);
    EXPECT_EQ(manager.getDialog(1), first);
    EXPECT_EQ(manager.getTopDialog(), second);
    // Levels count from 1 to the number of open dialogs, here 2, and anything beyond either end
    // throws.
    EXPECT_THROW(manager.getDialog(0), std::out_of_range);
    EXPECT_THROW(manager.getDialog(3), std::out_of_range);
}

TEST_F(DialogTest, HiddenAtOnceItIsShownFirst) {
    Box* box = open("box");
    box->show();
    box->hide();
    EXPECT_THAT(settle(), ElementsAre("box will show", "box did show", "box will hide", "box did hide"));
    // With no dialog open a lookup gives null whatever the level, whereas popping throws.
    EXPECT_EQ(manager.getDialog(3), nullptr);
    EXPECT_THROW(manager.popDialog(), std::out_of_range);
}

// A dialog that is kept alive can be shown a second time. Its earlier hide must not linger, and a
// tap outside during the new transition must not close it.
TEST_F(DialogTest, HiddenWhileItShowsItIsInactiveOnceGoneAndWhenShownAgain) {
    const Ref<Box> box = open("box");
    box->addShowingTransition(stage::delay(0.25f))->addHidingTransition(stage::delay(0.25f))->show();
    step();
    box->hide();
    advance(0.6f);
    EXPECT_THAT(diary.take(), ElementsAre("box will show", "box did show", "box will hide", "box did hide"));
    EXPECT_EQ(manager.getTopDialog(), nullptr);
    EXPECT_FALSE(box->isActive());

    box->show();
    step();
    tap(Outside);
    advance(0.3f);
    EXPECT_THAT(diary.take(), ElementsAre("box will show", "box did show"));
    EXPECT_TRUE(box->isActive());
}

// The show in the middle has to keep the box alive through its first hide, although only a weak
// reference is held here. Without such a show, a second hide must neither fail nor prevent the
// freeing.
TEST_F(DialogTest, HiddenAgainWhileItHidesItIsFreedUnlessItWasShownInBetween) {
    const WeakRef<Box> box = shown("box");
    box.lock()->hide();
    box.lock()->show();
    box.lock()->hide();
    EXPECT_THAT(settle(), ElementsAre("box will hide", "box did hide", "box will show", "box did show", "box will hide",
                                      "box did hide"));

    const WeakRef<Box> twice = shown("twice");
    twice.lock()->hide();
    twice.lock()->hide();
    settle();
    EXPECT_EQ(twice.lock(), nullptr);
}

TEST_F(DialogTest, ALowerOneAndItsSuccessorWaitForThoseAbove) {
    Box* lower = shown("lower");
    shown("upper");
    // Showing at a level already in use asks for that dialog to be replaced. Nothing may move
    // while `upper` is still on top, and `lower`, which is also told to hide, does so only once.
    open("successor")->show(lower->getDialogLevel());
    lower->hide();
    EXPECT_THAT(settle(), IsEmpty());

    EXPECT_TRUE(manager.popDialog());
    EXPECT_THAT(settle(), ElementsAre("upper will hide", "upper did hide", "lower will hide", "lower did hide",
                                      "successor will show", "successor did show"));
    EXPECT_EQ(manager.getTopDialog()->getDialogLevel(), 1u);
}

TEST_F(DialogTest, AStoppedTransitionStillUnlocksTheTree) {
    Box* stopped = open("stopped");
    stopped->addShowingTransition(stage::delay(9))->show();
    open("next")->show();
    settle();
    // This ends the nine-second delay early. The tree must still accept the next command, although
    // "stopped did show" is never written.
    stopped->cleanUp();
    EXPECT_THAT(settle(), ElementsAre("next will show", "next did show"));
}

// Of the four boxes one is in transition and three are queued when the scene ends. Each ending
// must release them all, leave nothing scheduled and leave the tree unlocked, or the next round
// could not show anything.
TEST_F(DialogTest, EverythingIsFreedWhenTheSceneEndsInMidTransitionWithCommandsQueued) {
    const std::function<void()> endings[] = {
        [] { director().runScene(stage::Scene::create()); },
        [] { director().runScene(stage::Scene::create(), 0.05f); },
        [&] { restart(); },
    };
    for (const auto& end : endings) {
        // Each round starts in the scene that the previous ending left, so `scene()` is asked
        // again.
        std::vector<WeakRef<Node>> nodes{scene()};
        for (int i = 0; i < 4; ++i) {
            Box* box = Box::create();
            box->addShowingTransition(stage::delay(9))->show();
            nodes.emplace_back(box);
        }
        step();
        end();
        settle();
        EXPECT_TRUE(std::ranges::none_of(nodes, [](const auto& node) { return node.lock() != nullptr; }));
        EXPECT_EQ(director().idleTime(), stage::Forever);
        EXPECT_FALSE(manager.getCurrentTree()->isLocked());
    }
}

TEST_F(DialogTest, ATransitionThatOutlivesItsTreeLeavesItAlone) {
    auto tree = std::make_unique<DialogTree>(scene());
    Box* box = open("box");
    Node::create()->addChild(box);
    tree->pushDialog(box);
    // The tree goes while the box is still in transition, so the end of the transition finds no
    // tree to report to and "did show" stays out.
    tree.reset();
    EXPECT_THAT(settle(), ElementsAre("box will show"));
}

TEST_F(DialogTest, TheBackKeyStopsAtTheFrontmostListenerUntilThatIsRemoved) {
    scene()->addComponent(BackButtonComponent::create(diary.writer("behind")));
    Node* front = add(Node::create());
    // Declared ahead of its value because the callback captures it by reference and removes the
    // component through it.
    stage::Component* once = nullptr;
    once = BackButtonComponent::create([&] {
        // The component goes while its own callback is running, and the callback must still be
        // able to use what it captured.
        front->removeComponent(once);
        diary.write("front");
    });
    front->addComponent(once);
    step();
    pressBack();
    pressBack();
    EXPECT_THAT(diary.take(), ElementsAre("front", "behind"));
}

TEST_F(DialogTest, RegisteringForTheBackKeyTwiceIsReportedAndLeavesNoListenerBehind) {
    Box* box = shown("box");
    // The constructor has registered the box already, so this call is the first problem reported.
    // The first `unregisterListener` then succeeds and the second one is the other problem.
    box->registerListener(box);
    box->unregisterListener();
    box->unregisterListener();
    EXPECT_THAT(takeProblems(),
                ElementsAre(HasSubstr("function:registerListener"), HasSubstr("function:unregisterListener")));
    pressBack();
    EXPECT_THAT(settle(), IsEmpty());
    box->registerListener(box);
}

} // namespace
} // namespace jw::dialog
