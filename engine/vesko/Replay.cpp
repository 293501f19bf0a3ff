#include "engine/vesko/Replay.hpp"

#include <algorithm>

#include "engine/vesko/State.hpp"

// A state records every card that was put down, so the deal can be played again from its start. The rules then say
// what all the other fields must be, and no invariant has to be spelled out a second time.
//
// The hand editor may have given a seat any card that no other seat held, even one that it had put down itself, and
// may have ended the deal with an instant win after any move.

namespace engine::vesko {
namespace {

/// The card that the seat put down in the round; none if it has not yet.
Card recordedCard(const PlayerState& player, unsigned round) {
    if (round == TrungRound) {
        return player.trung_card;
    }
    if (round == XoRound) {
        return player.xo_card;
    }
    const auto& opening = player.played_n_thieped_card_collection;
    return round <= opening.size() ? opening[round - 1] : Card{};
}

/// The cards that the seat holds, and those that it put down from `round` on.
CardCollection handBefore(const PlayerState& player, unsigned round) {
    CardCollection hand = player.collection;
    for (; round <= XoRound; ++round) {
        if (const Card card = recordedCard(player, round); !card.isNone()) {
            hand.add(card);
        }
    }
    return hand;
}

/// Whether every seat has had six cards of the deck, and no two hold the same one.
bool handsFit(const State& state) {
    CardCollection left = CardCollection::fullDeck();
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        const PlayerState& player = state.getPlayerState(seat);
        const unsigned putDown = player.played_n_thieped_card_collection.size() + (player.trung_card.isNone() ? 0 : 1) +
                                 (player.xo_card.isNone() ? 0 : 1);
        if (player.collection.size() + putDown != HandSize || !(player.collection - left).empty()) {
            return false;
        }
        left -= player.collection;
    }
    return true;
}

/// The moves on record for the seat whose turn it is: two for a card that it has both played and folded.
std::vector<Action> recordedMoves(const PlayerState& player, const State& state) {
    const unsigned round = state.getRound();
    const Card card = recordedCard(player, round);
    if (card.isNone()) {
        return {};
    }
    if (round > OpeningRounds) {
        return {round == TrungRound ? Action::createTrungAction(card) : Action::createXoAction(card)};
    }
    std::vector<Action> moves;
    if (player.played_card_collection.contains(card)) {
        moves.push_back(Action::createPlayAction(card));
    }
    if (player.thieped_card_collection.contains(card) && !state.isNewRound()) {
        moves.push_back(Action::createThiepAction(card));
    }
    return moves;
}

/// Whether `state` is the recorded one, or ends in the recorded instant win.
bool matches(const State& state, const State& recorded) {
    if (state.isOver() || recorded.getInstantWin() == InstantWin::None) {
        return state.save() == recorded.save();
    }
    // Ties are broken from a seat that is not on record.
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        State ended = state;
        ended.checkInstantWin(false, seat, nullptr);
        if (ended.save() == recorded.save()) {
            return true;
        }
    }
    return false;
}

/// Whether the rest of the recorded moves lead from `state` to `recorded`.
bool leadsTo(const State& state, const State& recorded) {
    const unsigned seat = state.getNextPlayerIndex();
    const PlayerState& player = recorded.getPlayerState(seat);
    const auto moves = state.isOver() ? std::vector<Action>{} : recordedMoves(player, state);
    if (moves.empty()) {
        return matches(state, recorded);
    }
    return std::ranges::any_of(moves, [&](const Action& move) {
        State next = state;
        next.applyAction(move);
        next.setCollection(seat, handBefore(player, state.getRound() + 1));
        return leadsTo(next, recorded);
    });
}

} // namespace

bool isReachable(const State& state) {
    if (!handsFit(state)) {
        return false;
    }
    Hands dealt;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        dealt[seat] = handBefore(state.getPlayerState(seat), 1);
    }
    // Who led the first round is not on record.
    for (unsigned leader = 0; leader < PlayerCount; ++leader) {
        if (leadsTo(State{dealt, leader}, state)) {
            return true;
        }
    }
    return false;
}

} // namespace engine::vesko
