// How a move changes the state, and whose turn follows.

#include <algorithm>
#include <random>

#include "engine/vesko/State.hpp"
#include "engine/vesko/StateEventPusher.hpp"
#include "mcts/Random.hpp"

namespace engine::vesko {

std::vector<Action> State::getLegalMoves(unsigned seat) const {
    std::vector<Action> moves;
    // A seat that is not to move gets an empty list.
    if (seat == next_player_index_) {
        moves.reserve(getCollection(seat).size());
        findMoves(seat, [&moves](const Action& move) { moves.push_back(move); });
    }
    return moves;
}

// The search spends most of its time here, so the whole move is compiled as one piece.
[[gnu::flatten]] void State::playRandomMove(unsigned seat) {
    // One engine for each thread lets searches run side by side without sharing a generator.
    thread_local auto random = mcts::makeSeededEngine<std::minstd_rand>();

    // The nth move replaces the choice with a chance of one in n, which is fair to all without making a list of them.
    // One draw has the digits for all of them: with at most seven moves, the odds are off by parts in a million.
    auto digits = static_cast<unsigned>(random());
    Action chosen;
    unsigned count = 0;
    findMoves(seat, [&](const Action& move) {
        // With a draw of 10 and three moves, 10 % 1 is 0 and takes the first, 10 % 2 is 0 and
        // takes the second, and the remaining 5 % 3 is 2, so the second stays. The first move is
        // taken whatever the draw.
        if (digits % ++count == 0) {
            chosen = move;
        }
        digits /= count;
    });
    // The move is applied for `next_player_index_`, whatever seat was passed in, so the argument
    // must be the seat to move.
    applyAction(chosen);
}

void State::applyAction(const Action& action) {
    apply<false>(action, nullptr);
}

void State::applyAction(const Action& action, EventList& events) {
    apply<true>(action, &events);
}

template <bool WithEvents>
void State::apply(const Action& action, EventList* events) {
    switch (action.getType()) {
    case Action::Type::Play: return play<WithEvents>(next_player_index_, action, events);
    case Action::Type::Thiep: return thiep<WithEvents>(next_player_index_, action, events);
    case Action::Type::Trung: return trung<WithEvents>(next_player_index_, action, events);
    case Action::Type::Xo: return xoBai<WithEvents>(next_player_index_, action, events);
    // Any other type is only noted as the last action: no card moves and the turn stays where it
    // is.
    default: last_action_ = action;
    }
}

template <bool WithEvents>
void State::play(unsigned seat, const Action& action, EventList* events) {
    using Pusher = StateEventPusher<WithEvents>;
    const Card card = action.getCard();
    const bool leads = isNewRound();
    // Kept aside because `takeRound` overwrites it, while the beaten seat is still needed after
    // the play.
    const unsigned beaten = winning_round_player_index_;

    if (!leads) {
        // The event reads the winning card and its owner, so it is pushed before either changes.
        Pusher::template push<CupEvent>(events, *this, round_, beaten, last_card_win_round_, seat);
        players_[beaten].cup(last_card_win_round_);
    }
    players_[seat].play(card);
    Pusher::template push<PlayEvent>(events, *this, seat, card, getCollection(seat), leads);
    if (!leads) {
        // Losing the winning card may be what puts the beaten seat out, so it is checked now that
        // its card has been marked by `cup`.
        checkGucTung(beaten, Pusher::list(events));
    }
    recordMove(seat, action);
    takeRound(seat, card);
    advanceTurn(Pusher::list(events));
}

template <bool WithEvents>
void State::thiep(unsigned seat, const Action& action, EventList* events) {
    using Pusher = StateEventPusher<WithEvents>;
    const Card card = action.getCard();

    recordMove(seat, action);
    players_[seat].thiep(card);
    Pusher::template push<ThiepEvent>(events, *this, seat, card, getCollection(seat));
    checkGucTung(seat, Pusher::list(events));
    advanceTurn(Pusher::list(events));
}

template <bool WithEvents>
void State::trung(unsigned seat, const Action& action, EventList* events) {
    using Pusher = StateEventPusher<WithEvents>;
    const Card card = action.getCard();

    players_[seat].trung(card);
    // `winsRound` is asked here before `contestRound` makes this card the one to beat.
    Pusher::template push<TrungEvent>(events, *this, seat, card, getCollection(seat), winsRound(card));
    contestRound<WithEvents>(seat, card, events);
    recordMove(seat, action);
    advanceTurn(Pusher::list(events));
}

template <bool WithEvents>
void State::xoBai(unsigned seat, const Action& action, EventList* events) {
    using Pusher = StateEventPusher<WithEvents>;
    const Card card = action.getCard();

    players_[seat].xo(card);
    Pusher::template push<XoBaiEvent>(events, *this, seat, card);
    contestRound<WithEvents>(seat, card, events);
    // `advanceTurn` counts on from the last player, so the move has to be recorded before the turn
    // passes.
    recordMove(seat, action);

    const auto isDone = [](const PlayerState& player) { return player.isFinished() || player.isOutOfCards(); };
    // Nobody has a card left to show, so the deal ends here. The contest above has already settled
    // who holds the round, which is what `gameOver` reads.
    if (std::ranges::all_of(players_, isDone)) {
        gameOver(Pusher::list(events));
    } else {
        advanceTurn(Pusher::list(events));
    }
}

/// Sets a face-up card of round 5 or 6 against the winning one. Whichever of the two loses is reported as beaten.
template <bool WithEvents>
void State::contestRound(unsigned seat, Card card, EventList* events) {
    // Worked out once, before `takeRound` changes the card that it is measured against. If the new
    // card loses, the event names its own seat and card as the beaten ones.
    const bool wins = winsRound(card);
    if (!isNewRound()) {
        StateEventPusher<WithEvents>::template push<CupEvent>(
            events, *this, round_, wins ? winning_round_player_index_ : seat, wins ? last_card_win_round_ : card, seat);
    }
    if (wins) {
        takeRound(seat, card);
    }
}

void State::takeRound(unsigned seat, Card card) {
    winning_round_player_index_ = seat;
    last_card_win_round_ = card;
}

void State::recordMove(unsigned seat, const Action& action) {
    last_player_index_ = seat;
    last_action_ = action;
}

void State::advanceTurn(EventList* events) {
    if (isOver()) {
        return;
    }

    unsigned seat = seatAfter(last_player_index_);
    // Seats that are out are passed over. The leader is tested first, so the walk ends there even
    // if everyone else is out. With seat 3 leading and all still in, seat 2 follows seat 1, and
    // after seat 2 the round is complete.
    while (seat != first_player_index_ && players_[seat].isGucTung()) {
        seat = seatAfter(seat);
    }
    if (seat != first_player_index_) {
        next_player_index_ = seat;
        return;
    }

    // The turn has come back to the leader, so the round is complete.
    if (++round_ == TrungRound && checkThangTung(events)) {
        return;
    }
    // The winner leads the next round. Its index must be copied before it is reset, since
    // `NoPlayer` marks a round in which no card has been set yet.
    first_player_index_ = next_player_index_ = winning_round_player_index_;
    winning_round_player_index_ = NoPlayer;
}

// The bodies of these templates are in this source file, so both versions are instantiated here
// for callers elsewhere.
template void State::play<false>(unsigned, const Action&, EventList*);
template void State::play<true>(unsigned, const Action&, EventList*);
template void State::thiep<false>(unsigned, const Action&, EventList*);
template void State::thiep<true>(unsigned, const Action&, EventList*);
template void State::trung<false>(unsigned, const Action&, EventList*);
template void State::trung<true>(unsigned, const Action&, EventList*);
template void State::xoBai<false>(unsigned, const Action&, EventList*);
template void State::xoBai<true>(unsigned, const Action&, EventList*);

} // namespace engine::vesko
