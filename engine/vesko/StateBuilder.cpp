/*
 * Makes the opening state of a deal from fixed hands, a scripted deal or a shuffle in which a
 * preset hand may be assigned, and gives the lead to the last winner or else to seat 0.
 */
#include "engine/vesko/StateBuilder.hpp"

#include <ctime>
#include <random>
#include <vector>

#include "engine/vesko/FavouredHand.hpp"
#include "engine/vesko/Script.hpp"
#include "mcts/Random.hpp"

namespace engine::vesko {

Hands dealHands() {
    constexpr auto allCards = CardCollection::fullDeck();
    std::vector<Card> deck(allCards.begin(), allCards.end());
    auto random = mcts::makeSeededEngine<std::minstd_rand>();
    // Each place swaps with itself or a later one, so the last place has nothing left to choose.
    for (std::size_t place = 0; place + 1 < deck.size(); ++place) {
        std::swap(deck[place], deck[std::uniform_int_distribution{place, deck.size() - 1}(random)]);
    }

    Hands hands;
    for (unsigned place = 0; place < PlayerCount * HandSize; ++place) {
        hands[place / HandSize].add(deck[place]);
    }
    return hands;
}

State StateBuilder::build() const {
    const unsigned lastWinner = lastState_ ? lastState_->getFirstPlayerIndex() : NoPlayer;
    return State{cardCollections_.value_or(chooseHands()), lastWinner == NoPlayer ? 0 : lastWinner};
}

Hands StateBuilder::chooseHands() const {
    if (Script* script = Script::current(); script && !script->deals.empty()) {
        // A scripted deal is taken off the front, so it is dealt once; when none are left,
        // shuffling takes over.
        const Hands hands = script->deals.front();
        script->deals.pop_front();
        return hands;
    }

    Hands hands = dealHands();
    if (const auto preset = drawPresetHand(gameCounter, static_cast<std::uint32_t>(std::time(nullptr)))) {
        assignPresetHand(hands, *preset);
    }
    return hands;
}

} // namespace engine::vesko
