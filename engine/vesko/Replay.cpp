#include "engine/vesko/Replay.hpp"

#include <optional>

#include "engine/vesko/State.hpp"

// A state records every card that was put down, so the deal can be played again from its start. The rules then say
// what all the other fields must be, and no invariant has to be spelled out a second time.

namespace engine::vesko {
namespace {

/// The move that the seat made in the round; of no card if it has made none yet.
Action recordedMove(const PlayerState& player, unsigned round) {
    if (round == TrungRound) {
        return Action::createTrungAction(player.trung_card);
    }
    if (round == XoRound) {
        return Action::createXoAction(player.xo_card);
    }
    if (round > player.played_n_thieped_card_collection.size()) {
        return Action::createNullAction();
    }
    const Card card = player.played_n_thieped_card_collection[round - 1];
    return player.played_card_collection.contains(card) ? Action::createPlayAction(card)
                                                        : Action::createThiepAction(card);
}

/// The hands as they were dealt, provided that they are six cards of the deck each and no two seats hold the same card.
/// A seat may hold what another has put down, since the hand editor offers those cards.
std::optional<Hands> dealtHands(const State& state) {
    Hands hands = state.getHands();
    CardCollection held;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        CardCollection& hand = hands[seat];
        const bool shared = !(held & hand).empty();
        held |= hand;
        for (unsigned round = 1; round <= XoRound; ++round) {
            if (const Card card = recordedMove(state.getPlayerState(seat), round).getCard(); !card.isNone()) {
                hand.add(card);
            }
        }
        if (shared || hand.size() != HandSize || !(hand - CardCollection::fullDeck()).empty()) {
            return std::nullopt;
        }
    }
    return hands;
}

/// Makes the recorded moves in turn, for as long as there is one that the seat can make.
State replay(const State& recorded, const Hands& hands, unsigned leader) {
    State state{hands, leader};
    if (recorded.getInstantWin() != InstantWin::None) {
        state.checkInstantWin(false, leader, nullptr);
    }
    while (!state.isOver()) {
        const unsigned seat = state.getNextPlayerIndex();
        const Action move = recordedMove(recorded.getPlayerState(seat), state.getRound());
        const bool foldsTheLead = state.isNewRound() && move.getType() == Action::Type::Thiep;
        if (!state.getCollection(seat).contains(move.getCard()) || foldsTheLead) {
            break;
        }
        state.applyAction(move);
    }
    return state;
}

} // namespace

bool isReachable(const State& state) {
    if (const auto hands = dealtHands(state)) {
        // Only who led the first round is not on record.
        const SaveMap saved = state.save();
        for (unsigned leader = 0; leader < PlayerCount; ++leader) {
            if (replay(state, *hands, leader).save() == saved) {
                return true;
            }
        }
    }
    return false;
}

} // namespace engine::vesko
