#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/vesko/State.hpp"

// Saved deals for the test of which of them play can lead to: random deals played with random legal moves and edits of
// the hands between them, and the same records with a field or two damaged.
namespace engine::vesko::records {

using Random = std::mt19937;

/// The state after the hand editor has given each seat its hand. Ends the deal if a hand now wins at once.
State assign(const State& state, const Hands& hands);

/// The state after the hand editor has given the seat the card in place of `insteadOf`, which goes to whoever held the
/// card, or to nobody.
State give(const State& state, unsigned seat, Card card, Card insteadOf);

/// The moves that the player's buttons send for seat 0 when it is to move, which the rules do not choose: a card played
/// that beats the round's card or leads, any card folded when following in rounds 1 to 4, any card shown in round 5,
/// and the last card.
std::vector<Action> playersMoves(const State& state);

/// The moves of the seat to move: the player's for seat 0, the rules' for the computer seats.
std::vector<Action> movesOfSeatToMove(const State& state);

/// How often the deals met what the check must see.
struct Coverage {
    unsigned instantWinsAtTheDeal = 0;
    unsigned instantWinsInPlay = 0;
    unsigned sweepsPaidByAll = 0;
    unsigned sweepsPaidForByOne = 0;
    unsigned lastRounds = 0;
    unsigned threesOnTwos = 0;
    unsigned ownCardsBack = 0;
    unsigned othersCardsBack = 0;
    unsigned foldsBackToOutSeats = 0;
    unsigned playersFoldsThatBeat = 0;
};

/// The states of one deal, one after every step: the deal, each move and each edit. The same seed gives the same steps.
std::vector<State> playDeal(unsigned seed, Coverage& coverage);

struct Damaged {
    SaveMap map;
    /// Which fields were changed, and how.
    std::string what;
};

/// The saved state with one or two fields changed: any field, a card moved between the played and the folded ones, a
/// card that does not beat made to take its round, or a card put down given to a hand.
Damaged damage(const State& state, Random& random);

} // namespace engine::vesko::records
