/*
 * Drives the undo history with LoadGame commands whose states hold no cards, just a seat to move,
 * so the seat number can tell which step is current. addStep runs the command on the current leaf,
 * then makes the result current. It returns a weak pointer, so a test can see a leaf being freed
 * without keeping it alive.
 */
#include "engine/core/StateTree.hpp"

#include <gtest/gtest.h>

#include "engine/vesko/Commands.hpp"

namespace engine::vesko {
namespace {

using Tree = core::StateTree<State>;

/// Adds a step that is known by its seat to move.
std::weak_ptr<Tree::Leaf> addStep(Tree& tree, unsigned seat) {
    EventList events;
    const auto leaf = tree.getCurrentLeaf()->processCommand(command::LoadGame{State{{}, seat}}, events);
    tree.setCurrentLeaf(leaf);
    return leaf;
}

TEST(StateTree, ANewStepAfterAnUndoDropsTheOldContinuation) {
    const auto tree = Tree::create();
    EXPECT_FALSE(tree->hasState() || tree->canUndo() || tree->canRedo() || tree->undo() || tree->redo());

    addStep(*tree, 1);
    const auto second = addStep(*tree, 2);
    const auto third = addStep(*tree, 3);
    ASSERT_TRUE(tree->undo() && tree->undo() && tree->redo());
    EXPECT_EQ(tree->getCurrentLeaf(), second.lock().get());

    ASSERT_TRUE(tree->undo());
    addStep(*tree, 4);
    EXPECT_TRUE(second.expired() && third.expired());
    EXPECT_FALSE(tree->canRedo());

    // Step 4 took the place of step 2, so one undo leads back to step 1 and the next to the root,
    // which holds no state.
    ASSERT_TRUE(tree->undo());
    EXPECT_EQ(tree->getCurrentLeaf()->getState()->getNextPlayerIndex(), 1u);
    ASSERT_TRUE(tree->undo());
    EXPECT_FALSE(tree->hasState());
}

TEST(StateTree, FreesALongHistoryWithoutRecursion) {
    auto tree = Tree::create();
    std::weak_ptr<Tree::Leaf> last;
    // Deep enough to overflow a stack of 8 MiB with an optimised build's small frames.
    for (int step = 0; step < 300'000; ++step) {
        last = addStep(*tree, 0);
    }
    tree.reset();
    EXPECT_TRUE(last.expired());
}

} // namespace
} // namespace engine::vesko
