/*
 * Runs the tree search on a small game whose best move is known, and checks its parts one by one.
 * A pile supplies the rules, a creator with a hook counts or breaks the making of nodes, and a
 * helper joins them with the policies into a builder that tests then adjust. The tree tests bypass
 * the builder and call the four steps or the update directly, so node counts and credits can be
 * worked out by hand.
 */
#include <atomic>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "mcts/Backpropagation.hpp"
#include "mcts/MajorSelection.hpp"
#include "mcts/Selection.hpp"
#include "mcts/TreeBuilder.hpp"

namespace mcts {
namespace {

using namespace std::chrono_literals;

struct Take : ActionProtocol {
    explicit Take(int count) : count{count} {}
    void dump(std::ostream& stream) const override { stream << count; }

    int count;
};

/// Two seats take one to three stones in turn, and the last stone wins. So a seat wins by leaving a multiple of four.
/// A third seat only watches, and ends level with the loser.
struct Pile final : StateProtocol<Take> {
    explicit Pile(int stones) : stones{stones} {}

    bool isOver() const { return stones == 0; }
    bool isTerminal() const override { return isOver(); }
    // Follows from whose turn is next, so a fresh pile names seat 1 although nobody has moved.
    unsigned getLastPlayerIndex() const override { return 1 - next; }
    unsigned getNextPlayerIndex() const override { return next; }
    unsigned getPlayerCount() const override { return 3; }
    float getReward(unsigned seat) const override { return seat == getLastPlayerIndex() ? 1 : 0; }
    const Take& getLastAction() const override { return last; }

    std::vector<Take> getActions() const override {
        std::vector<Take> actions;
        for (int count = 1; count <= std::min(stones, 3); ++count) {
            actions.emplace_back(count);
        }
        return actions;
    }

    void applyAction(const Take& action) override {
        stones -= action.count;
        next = 1 - next;
        last = action;
    }

    // Takes one stone each time, so playouts are repeatable. At least one stone must be left.
    void playRandomMove() { applyAction(Take{1}); }
    void applyRandomAction() override { playRandomMove(); }

    int stones;
    unsigned next = 0;
    Take last{0};
};

using PileNode = Node<Pile>;
using Explore = selection::UpperConfidenceBound<PileNode>;
using Credit = backpropagation::MaximizeRewardDifference<PileNode, normalizer::ApproxSigmoid>;
using Answer = selection::SelectMaxChild<PileNode>;

struct Creator : NodeCreator<PileNode> {
    explicit Creator(std::function<void()> onCreate) : onCreate{std::move(onCreate)} {}

    PileNode createNode(const Pile& pile) const override {
        // The hook runs first, so an exception from it stops the node from being made.
        onCreate();
        return PileNode{pile};
    }

    std::function<void()> onCreate;
};

auto makeSearch(std::function<void()> onCreate = [] {}) {
    const parallel::MajorSelection<Take> vote{[](const Take& take) { return take.count; },
                                              [](const Take& a, const Take& b) { return a.count == b.count; }};
    auto search = make_tree_builder(vote, Creator{std::move(onCreate)}, Explore{2}, Credit{}, Answer{});
    // An hour is far more than 3000 iterations need, so the count ends the search and the result
    // does not hang on the machine's speed.
    search.setDuration(1h).setIterationCount(3000).setTaskCount(1);
    return search;
}

TEST(Search, FindsTheWinningMove) {
    // Multiples of four are left out, since the seat to move has no winning move there. From 7,
    // taking 3 leaves 4.
    for (const int stones : {1, 3, 5, 6, 7, 9, 10}) {
        EXPECT_EQ(makeSearch().setTaskCount(3).computeActions(Pile{stones}, {}).count, stones % 4) << stones;
    }
}

TEST(Search, GrowsEveryTreeOfEveryTaskAndASingleTasksOnTheCallingThread) {
    std::atomic<int> here;
    std::atomic<int> elsewhere;
    const auto caller = std::this_thread::get_id();
    auto search = makeSearch([&] { ++(std::this_thread::get_id() == caller ? here : elsewhere); });
    // Only the clock can stop these trees.
    search.setDuration(0ms).setIterationCount(UINT64_MAX);

    // Asking for no trees still grows one, and with a single task it grows on this thread.
    search.setTreeCount(0).computeActions(Pile{50}, {});
    search.setTaskCount(4).setTreeCount(3).computeActions(Pile{50}, {});
    EXPECT_EQ(here, 1);
    // Four tasks of three trees each make twelve root nodes, none of them on the calling thread.
    EXPECT_EQ(elsewhere, 12);
}

TEST(Search, ReportsWhatWentWrong) {
    // With two tasks the exception arises on another thread and has to be carried over to the
    // caller.
    EXPECT_THROW(makeSearch([] { throw std::bad_alloc{}; }).setTaskCount(2).computeActions(Pile{5}, {}),
                 std::bad_alloc);
    EXPECT_THROW(makeSearch().computeActions(Pile{0}, {}), std::logic_error);
}

TEST(Tree, AddsANodeAnIterationUntilTheGameIsExhausted) {
    const Tree<PileNode, Explore, Credit, Answer> tree{0, 0ms, Explore{2}, {}, {}};
    PileNode grown{Pile{3}};
    // The count includes the root itself, so the first iteration gives 2.
    for (std::size_t nodes = 2; nodes <= 4; ++nodes) {
        tree.fourSteps(grown);
        EXPECT_EQ(grown.getTotalChildrenCount(), nodes);
    }

    // Updates climb from child to parent, so the children must follow the root to its new place.
    // The 3 visits made before the move and 97 after it add up to 100.
    PileNode root = std::move(grown);
    for (int iteration = 3; iteration < 100; ++iteration) {
        tree.fourSteps(root);
    }
    EXPECT_EQ(root.getVisitCount(), 100u);
    // Counting each node with all below it, a pile of 0 has 1, of 1 has 2, of 2 has 4, and of 3
    // has 1 + 4 + 2 + 1 = 8.
    EXPECT_EQ(root.getTotalChildrenCount(), 8u);
    EXPECT_EQ(root.getMaxChildrenCount(), 3u);
    EXPECT_THROW(root.expand(), std::out_of_range);
}

TEST(Tree, CreditsEachMoveWithItsOwnSeatsLead) {
    PileNode root{Pile{9}};
    PileNode& first = root.expand();
    PileNode& second = first.expand();

    // Seat 1 has taken the last stone.
    Credit{}.update(second, Pile{0});
    // Seat 1 made this move and leads by 1, which is scaled to 0.75. Seat 0 made the one before
    // and trails by 1, which gives 0.25. The root has no move to credit and only counts the visit.
    EXPECT_EQ(second.getWinRate(), 0.75f);
    EXPECT_EQ(first.getWinRate(), 0.25f);
    EXPECT_EQ(root.getReward(), 0);
    EXPECT_EQ(root.getVisitCount(), 1u);
}

TEST(MajorSelection, ReturnsTheFirstAnswerOfTheLargestGroupAndOfEqualGroupsTheLatest) {
    const parallel::MajorSelection<std::string> byLetter{[](const std::string& text) { return text[0]; },
                                                         [](const auto& a, const auto& b) { return a[0] == b[0]; }};
    // Both groups have two members. The group of "t" wins because it began later, even though the
    // last answer of all is a "p".
    EXPECT_EQ(byLetter.choose({"p1", "t2", "t3", "p4"}), "t2");
    EXPECT_EQ(byLetter.choose({"t1", "p2", "p3", "p3", "x5"}), "p2");
    EXPECT_EQ(byLetter.choose({"p1", "t2", "x3"}), "x3");
}

} // namespace
} // namespace mcts
