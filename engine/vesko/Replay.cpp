#include "engine/vesko/Replay.hpp"

#include <array>
#include <bitset>
#include <optional>

#include "engine/vesko/State.hpp"

// A state records every card that was put down, so the deal can be played again from its start. The rules then say
// what all the other fields must be, and no invariant has to be spelled out a second time.
//
// The hand editor may have given a seat any card that no other seat held, even one that it had put down itself, and
// may have ended the deal with an instant win after any move.
//
// What the record leaves open is who led the first round and, for a card that a seat has both played and folded,
// which of its put-downs was which. Trying each reading move by move takes time that doubles with every such card.
// But whose turn it is in an opening round depends only on who won the round before, as the last card played face up
// wins and beats all those played before it. So the replay guesses who led and who won each opening round; each seat
// can then choose its moves from its own record alone, and the rules play the deal once for each guess that all can
// follow. A guess only chooses the moves that are tried: a wrong one is refused by the rules like any other.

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

/// Whether `state` is the recorded one, whose saved form is `saved`, or ends in the recorded instant win.
bool matches(const State& state, const State& recorded, const SaveMap& saved) {
    if (state.isOver() || recorded.getInstantWin() == InstantWin::None) {
        return state.save() == saved;
    }
    // Ties are broken from a seat that is not on record.
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        State ended = state;
        ended.checkInstantWin(false, seat, nullptr);
        if (ended.save() == saved) {
            return true;
        }
    }
    return false;
}

/// One guess at the opening rounds on record: who led each, and whose card won it, or wins it so far in the last.
struct Course {
    unsigned rounds = 0;
    std::array<unsigned, OpeningRounds + 1> leaders{};
    std::array<unsigned, OpeningRounds> winners{};
    /// How many seats put a card down in each round: all of them, but in the last.
    std::array<unsigned, OpeningRounds> movers{};
};

/// How many seats in turn from the leader have a card on record for the round.
unsigned moversIn(const State& recorded, unsigned round, unsigned leader) {
    unsigned steps = 0;
    while (steps < PlayerCount && !recordedCard(recorded.getPlayerState(seatAfter(leader, steps)), round).isNone()) {
        ++steps;
    }
    return steps;
}

/// Calls back with each course of the opening rounds from `round` on, whose leader is already in `course`.
void forEachCourse(const State& recorded, Course& course, unsigned round, auto&& visit) {
    const unsigned leader = course.leaders[round - 1];
    const unsigned movers = round <= OpeningRounds ? moversIn(recorded, round, leader) : 0;
    if (movers == 0) {
        course.rounds = round - 1;
        visit(course);
        return;
    }
    course.movers[round - 1] = movers;
    for (unsigned steps = 0; steps < movers; ++steps) {
        course.winners[round - 1] = course.leaders[round] = seatAfter(leader, steps);
        if (movers == PlayerCount) {
            forEachCourse(recorded, course, round + 1, visit);
        } else {
            // The replay stops at the first seat without a card, in this round.
            course.rounds = round;
            visit(course);
        }
    }
}

/// The kind of each of the seat's opening moves, none where it has not moved.
using OpeningMoves = std::array<Action::Type, OpeningRounds>;

/// The seat's opening moves that follow the course and leave what its record holds, if there are any.
std::optional<OpeningMoves> openingMovesOf(const PlayerState& player, unsigned seat, const Course& course) {
    // Before the winner a seat plays and is beaten, or folds, but a leader must play; after the winner it folds.
    OpeningMoves moves{};
    std::bitset<OpeningRounds> free;
    for (unsigned round = 0; round < course.rounds; ++round) {
        const unsigned place = (seat + PlayerCount - course.leaders[round]) % PlayerCount;
        const unsigned winner = (course.winners[round] + PlayerCount - course.leaders[round]) % PlayerCount;
        if (place < course.movers[round]) {
            moves[round] = place <= winner ? Action::Type::Play : Action::Type::Thiep;
            free[round] = 0 < place && place < winner;
        }
    }
    // A free move is folded where the choice has its bit set.
    for (unsigned long choice = 0; choice < 1u << OpeningRounds; ++choice) {
        if ((choice & ~free.to_ulong()) != 0) {
            continue;
        }
        OpeningMoves chosen = moves;
        CardCollection played, cupped, folded;
        for (unsigned round = 0; round < course.rounds; ++round) {
            if (chosen[round] == Action::Type::Null) {
                continue;
            }
            const Card card = player.played_n_thieped_card_collection[round];
            if ((choice >> round & 1) != 0) {
                chosen[round] = Action::Type::Thiep;
            }
            if (chosen[round] == Action::Type::Thiep) {
                folded.add(card);
            } else {
                played.add(card);
                if (course.winners[round] != seat) {
                    cupped.add(card);
                }
            }
        }
        if (played == player.played_card_collection && cupped == player.cupped_card_collection &&
            folded == player.thieped_card_collection) {
            return chosen;
        }
    }
    return std::nullopt;
}

/// Whether the recorded moves, of the kinds chosen for the opening rounds, lead from the deal to `recorded`.
bool leadsTo(State state, const State& recorded, const SaveMap& saved,
             const std::array<OpeningMoves, PlayerCount>& opening) {
    while (!state.isOver()) {
        const unsigned seat = state.getNextPlayerIndex();
        const unsigned round = state.getRound();
        const PlayerState& player = recorded.getPlayerState(seat);
        const Card card = recordedCard(player, round);
        const Action::Type type = round <= OpeningRounds ? opening[seat][round - 1]
                                  : round == TrungRound  ? Action::Type::Trung
                                                         : Action::Type::Xo;
        if (card.isNone() || type == Action::Type::Null) {
            break;
        }
        state.applyAction(Action{type, card});
        state.setCollection(seat, handBefore(player, round + 1));
    }
    return matches(state, recorded, saved);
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

    // Courses that end in the same leader and winner of the same round leave the same state, so one of each is played.
    const SaveMap saved = state.save();
    std::bitset<(OpeningRounds + 1) * PlayerCount * PlayerCount> tried;
    bool reached = false;
    Course course;
    for (unsigned leader = 0; leader < PlayerCount && !reached; ++leader) {
        course.leaders[0] = leader;
        forEachCourse(state, course, 1, [&](const Course& guess) {
            const unsigned last = guess.rounds == 0 ? 0 : guess.rounds - 1;
            const std::size_t ending = (guess.rounds * PlayerCount + guess.leaders[last]) * PlayerCount +
                                       (guess.rounds == 0 ? 0 : guess.winners[last]);
            if (reached || tried[ending]) {
                return;
            }
            std::array<OpeningMoves, PlayerCount> opening;
            for (unsigned seat = 0; seat < PlayerCount; ++seat) {
                const auto moves = openingMovesOf(state.getPlayerState(seat), seat, guess);
                if (!moves) {
                    return;
                }
                opening[seat] = *moves;
            }
            tried[ending] = true;
            reached = leadsTo(State{dealt, guess.leaders[0]}, state, saved, opening);
        });
    }
    return reached;
}

} // namespace engine::vesko
