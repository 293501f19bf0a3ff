#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace mcts {

/// A sink for a search's diagnostics, which may be empty. A search has none to give at present.
using Logger = std::function<void(const std::string&)>;

/// Grows one Monte-Carlo tree, on the calling thread, until its time or its iterations are spent.
template <class Node, class Selection, class Backpropagation, class FinalSelection>
class Tree {
public:
    /// The clock is read once for this many iterations. At least one batch is run, however small the budget.
    static constexpr unsigned BatchSize = 30;

    Tree(std::uint64_t iterationCount, std::chrono::milliseconds budget, Selection selection,
         Backpropagation backpropagation, FinalSelection finalSelection)
        : iterationCount_{iterationCount}, budget_{budget}, selection_{std::move(selection)},
          backpropagation_{std::move(backpropagation)}, finalSelection_{std::move(finalSelection)} {}

    /// The best move from the root. Throws `std::logic_error` for a terminal root, or when no iteration is allowed.
    typename Node::ActionType computeAction(Node root, const Logger&) const {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        for (std::uint64_t done = 0; done < iterationCount_; done += BatchSize) {
            for (unsigned iteration = 0; iteration < BatchSize; ++iteration) {
                fourSteps(root);
            }
            if (Clock::now() - start > budget_) {
                break;
            }
        }

        const Node* best = finalSelection_.select(root);
        if (!best) {
            throw std::logic_error{"the search tried no move"};
        }
        return best->getAction();
    }

    /// One iteration, which adds at most one node.
    void fourSteps(Node& root) const {
        // Selection: down through the nodes whose moves have all been tried. A terminal node is never among them.
        Node* node = &root;
        while (node->isExpanded()) {
            node = selection_.select(*node);
        }

        // Expansion: one untried move.
        if (!node->getState().isTerminal()) {
            node = &node->expand();
        }

        // Simulation: random moves to the end of the game.
        auto state = node->getState();
        while (!state.isOver()) {
            state.playRandomMove();
        }

        backpropagation_.update(*node, state);
    }

private:
    std::uint64_t iterationCount_;
    std::chrono::milliseconds budget_;
    Selection selection_;
    Backpropagation backpropagation_;
    FinalSelection finalSelection_;
};

} // namespace mcts
