#include "engine/vesko/RandomizedNodeCreator.hpp"

#include <algorithm>
#include <random>
#include <span>
#include <vector>

#include "mcts/Random.hpp"

namespace engine::vesko {

namespace {

/// About one guess in fifty needs another. Only edited hands can make every guess hold an instant win.
constexpr int MaxGuesses = 100;

/// Gives every seat but the one to move as many cards of the pool as it holds now.
void dealAgain(State& state, std::span<const Card> pool) {
    for (unsigned seat = PlayerCount; seat-- > 0;) {
        if (seat != state.getNextPlayerIndex()) {
            const auto hand = pool.first(state.getCollection(seat).size());
            state.setCollection(seat, CardCollection{hand.begin(), hand.end()});
            pool = pool.subspan(hand.size());
        }
    }
}

bool holdsInstantWin(const State& state) {
    return std::ranges::any_of(state.getHands(), [](CardCollection hand) {
        return Generator{hand}.findInstantWinCombination() != InstantWin::None;
    });
}

} // namespace

SearchNode RandomizedNodeCreator::createNode(const State& state) const {
    thread_local auto random = mcts::makeSeededEngine<std::minstd_rand>();

    std::vector<Card> pool;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        if (seat != state.getNextPlayerIndex()) {
            pool.insert(pool.end(), state.getCollection(seat).begin(), state.getCollection(seat).end());
        }
    }

    // An instant win would have ended the deal, so a guess that holds one is wrong. Failing a better, the last will do.
    State guess = state;
    int guesses = 0;
    do {
        std::ranges::shuffle(pool, random);
        dealAgain(guess, pool);
    } while (holdsInstantWin(guess) && ++guesses < MaxGuesses);
    return SearchNode{guess};
}

} // namespace engine::vesko
