#include "engine/vesko/Replay.hpp"

#include <algorithm>

#include "engine/vesko/State.hpp"

// A state records every card that was put down, so the deal can be played again from its start. The rules then say
// what all the other fields must be, and no invariant has to be spelled out a second time.
//
// What play and the hand editor can lead to: a deal, then moves, each legal for the hand then held or, for the
// player, allowed by its buttons, and edits while the deal goes on. An edit gives every seat a hand of the same size,
// no two sharing a card but any card of the deck, even one put down before, and then tests for an instant win from seat
// 0. Edits after the end are left out.
//
// As an edit may come before any move, a computer seat can have held any hand of its size. Then a card that beats the
// round's card can only be played, and one that does not can only be folded, unless it is a two or a three, which a
// hand without a lower one may fold at any time. The player's buttons fold any card, and show any in round 5, but
// play only one that beats. So the record leaves open who led the first round, and whether a card that beat was
// played or folded where both were allowed: a three on a led two, or the player's card. Each course is played once by
// the rules, and stops as soon as its piles cannot grow into those on record: so both ways stay open only for a card
// that the record shows both played and folded, which takes a card given back and put down again.
//
// The hands that the rules read for a move are given anew before it: each seat's final hand and the cards that it
// has still to put down, made up to the size that its moves leave it. Only the move that ends the deal cannot be
// followed by an edit, so it must be allowed with those hands, and they must be real: no two share a card.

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

/// A hand holds six cards less those that the seat has put down, even when it was given some of them back.
unsigned handSize(const PlayerState& player) {
    return HandSize - player.played_n_thieped_card_collection.size() - (player.trung_card.isNone() ? 0 : 1) -
           (player.xo_card.isNone() ? 0 : 1);
}

bool sharesNoCard(const Hands& hands) {
    CardCollection held;
    for (const CardCollection& hand : hands) {
        if (!(hand & held).empty()) {
            return false;
        }
        held |= hand;
    }
    return true;
}

/// Whether every hand has its size, and no two share a card.
bool handsFit(const State& state) {
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        if (state.getCollection(seat).size() != handSize(state.getPlayerState(seat))) {
            return false;
        }
    }
    return sharesNoCard(state.getHands());
}

/// The player's seat, whose moves the buttons choose, not the rules.
constexpr unsigned HumanSeat = 0;

/// Whether the seat to move may make the move, with some hand of any size if it is a computer seat.
bool mayMove(const State& state, const Action& move) {
    const Card card = move.getCard();
    const bool opening = state.getRound() <= OpeningRounds;
    const bool beats = state.isNewRound() || Checker::isGreaterThan(card, state.getLastCardWinRound());
    switch (move.getType()) {
    case Action::Type::Play: return opening && beats;
    case Action::Type::Thiep:
        // A leader must play. Else the lowest two, or with no two the lowest three, is always a fold.
        return opening && !state.isNewRound() &&
               (!beats || (Twos | Threes).contains(card) || state.getNextPlayerIndex() == HumanSeat);
    case Action::Type::Trung:
        // Beside a second card that does not beat either, of a third suit, any card may be shown.
        return state.getRound() == TrungRound;
    case Action::Type::Xo: return state.getRound() == XoRound;
    default: return false;
    }
}

/// Gives each seat its final hand and the cards that it has still to put down, made up to its size with others.
void giveHands(State& state, const State& recorded) {
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        const PlayerState& player = recorded.getPlayerState(seat);
        CardCollection hand = player.collection;
        for (unsigned round = HandSize - handSize(state.getPlayerState(seat)) + 1; round <= XoRound; ++round) {
            if (const Card card = recordedCard(player, round); !card.isNone()) {
                hand.add(card);
            }
        }
        for (const Card other : CardCollection::fullDeck() - hand) {
            if (hand.size() >= handSize(state.getPlayerState(seat))) {
                break;
            }
            hand.add(other);
        }
        state.setCollection(seat, hand);
    }
}

/// The moves that can put the card down now.
StaticVector<Action, 2> movesWith(const State& state, Card card) {
    StaticVector<Action, 2> moves;
    using enum Action::Type;
    for (const Action::Type kind : {Play, Thiep, Trung, Xo}) {
        if (mayMove(state, Action{kind, card})) {
            moves.push_back(Action{kind, card});
        }
    }
    return moves;
}

/// Whether the seat's piles can still grow into those on record: they hold nothing more, and what they lack is among
/// the cards that the seat has still to put down in the opening rounds. A move that fails this leads nowhere.
bool canGrowInto(const PlayerState& player, const PlayerState& recorded) {
    CardCollection toCome;
    for (unsigned round = player.played_n_thieped_card_collection.size() + 1; round <= OpeningRounds; ++round) {
        if (const Card card = recordedCard(recorded, round); !card.isNone()) {
            toCome.add(card);
        }
    }
    const auto grows = [&toCome](CardCollection pile, CardCollection onRecord) {
        return (pile - onRecord).empty() && (onRecord - pile - toCome).empty();
    };
    return grows(player.played_card_collection, recorded.played_card_collection) &&
           grows(player.thieped_card_collection, recorded.thieped_card_collection) &&
           (player.cupped_card_collection - recorded.cupped_card_collection).empty();
}

class Replay {
public:
    explicit Replay(const State& recorded) : recorded_{recorded}, saved_{recorded.save()} {}

    bool reaches() const {
        for (unsigned leader = 0; leader < PlayerCount; ++leader) {
            if (follows(State{recorded_.getHands(), leader})) {
                return true;
            }
        }
        return false;
    }

private:
    /// Whether the moves on record from `state` on lead to the recorded state.
    bool follows(const State& state) const {
        const unsigned seat = state.getNextPlayerIndex();
        const unsigned round = state.getRound();
        const Card card = recordedCard(recorded_.getPlayerState(seat), round);
        if (card.isNone()) {
            return endsHere(state);
        }
        for (const Action& move : movesWith(state, card)) {
            State next = state;
            giveHands(next, recorded_);
            const State before = next;
            next.applyAction(move);
            if (!canGrow(next)) {
                continue;
            }
            if (next.isOver() ? endsWith(before, move, next) : follows(next)) {
                return true;
            }
        }
        return false;
    }

    bool canGrow(const State& state) const {
        for (unsigned seat = 0; seat < PlayerCount; ++seat) {
            if (!canGrowInto(state.getPlayerState(seat), recorded_.getPlayerState(seat))) {
                return false;
            }
        }
        return true;
    }

    /// Whether the move that ended the deal was made from real hands, and left the recorded state.
    bool endsWith(const State& before, const Action& move, const State& after) const {
        const unsigned seat = before.getNextPlayerIndex();
        const auto legal = before.getLegalMoves(seat);
        const bool allowed = seat == HumanSeat || std::ranges::find(legal, move) != legal.end();
        return allowed && sharesNoCard(before.getHands()) && after.save() == saved_;
    }

    /// Whether an edit to the recorded hands, after the moves so far, gives the recorded state. Before the first move
    /// they may also be the dealt hands, which are tested from the leader.
    bool endsHere(State state) const {
        for (unsigned seat = 0; seat < PlayerCount; ++seat) {
            state.setCollection(seat, recorded_.getCollection(seat));
        }
        if (state.isNew()) {
            State dealt = state;
            dealt.checkInstantWin(true, dealt.getNextPlayerIndex(), nullptr);
            if (dealt.save() == saved_) {
                return true;
            }
        }
        state.checkInstantWin(false, 0, nullptr);
        return state.save() == saved_;
    }

    const State& recorded_;
    const SaveMap saved_;
};

} // namespace

bool isReachable(const State& state) {
    return handsFit(state) && Replay{state}.reaches();
}

} // namespace engine::vesko
