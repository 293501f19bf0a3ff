// How a seat goes out, how a deal ends, and who pays whom.

#include <algorithm>

#include "engine/vesko/State.hpp"
#include "engine/vesko/StateEventPusher.hpp"

namespace engine::vesko {

namespace {

// The points that the winner gets from each other seat.
constexpr std::int64_t InstantWinPoints = 2;
constexpr std::int64_t SweepPoints = 2;
constexpr std::int64_t LastRoundPoints = 1;

constexpr std::int64_t LoserCount = PlayerCount - 1;

/// Whether, in some opening round, the seat still held a card that beats the winner's card of that round.
bool couldHaveBeaten(const PlayerState& player, const PlayerState& winner) {
    // Going back through the rounds, the seat takes its cards up again.
    CardCollection hand = player.collection;
    for (unsigned round = OpeningRounds; round-- > 0;) {
        // The card of this round goes back first, because the seat still held it when the round
        // was played. The hand thus grows from what is left now to what the seat had at the start
        // of round index 0.
        hand.add(player.played_n_thieped_card_collection[round]);
        if (Generator{hand, winner.played_n_thieped_card_collection[round]}.canPlayCard()) {
            return true;
        }
    }
    return false;
}

// The callers are not templates, so whether anyone listens is decided here at run time, by a null
// list. `Event` has to be named by the caller, while the payload types are deduced.
template <class Event>
void pushIfListed(EventList* events, const State& state, const auto&... payload) {
    if (events) {
        StateEventPusher<true>::push<Event>(events, state, payload...);
    }
}

} // namespace

void State::checkInstantWin(bool firstMatch, unsigned leader, EventList* events) {
    unsigned winner = NoPlayer;
    InstantWin best = InstantWin::None;
    for (unsigned steps = 0; steps < PlayerCount; ++steps) {
        const unsigned seat = seatAfter(leader, steps);
        const InstantWin kind = players_[seat].checkInstantWin(firstMatch);
        // A lower enumerator is the better win. The comparison is strict, so of two seats with the
        // same kind the one nearer to the leader in turn order keeps it.
        if (kind != InstantWin::None && (winner == NoPlayer || kind < best)) {
            winner = seat;
            best = kind;
        }
    }
    if (winner == NoPlayer) {
        return;
    }

    for (unsigned seat = PlayerCount; seat-- > 0;) {
        if (seat != winner) {
            finish(seat, PlayerRanking::InstantLoser, best, events);
        }
    }
    // The winner finishes after all the losers, so its event is the last one before the end of the
    // game.
    finish(winner, PlayerRanking::InstantWinner, best, events);
    collectFromAll(winner, InstantWinPoints);
    notifyGameOverEvent(events);
}

void State::checkGucTung(unsigned seat, EventList* events) {
    // A seat can go out only while the last opening round is being played. The test for a finished
    // seat keeps it from being ranked and reported twice.
    if (round_ == OpeningRounds && !isFinished(seat) && players_[seat].isGucTung()) {
        finish(seat, PlayerRanking::GucTung, InstantWin::None, events);
    }
}

bool State::checkThangTung(EventList* events) {
    // Exactly one seat must be left, which makes the search below certain to find the winner.
    if (std::ranges::count_if(players_, &PlayerState::isGucTung) != LoserCount) {
        return false;
    }
    const auto winner =
        static_cast<unsigned>(std::ranges::find_if_not(players_, &PlayerState::isGucTung) - players_.begin());
    finish(winner, PlayerRanking::Win, InstantWin::None, events);

    const unsigned payer = findPlayerDenlang(winner);
    if (payer == NoPlayer) {
        collectFromAll(winner, SweepPoints);
    } else {
        for (unsigned seat = 0; seat < PlayerCount; ++seat) {
            if (seat != winner && seat != payer) {
                notifyFinishedEvent(seat, PlayerRanking::Spared, InstantWin::None, events);
            }
        }
        // The payer bears the loss of all five losers: 2 points times 5 moves 10 points from it to
        // the winner, and the spared seats keep theirs.
        players_[winner].addPoints(SweepPoints * LoserCount);
        players_[payer].addPoints(-SweepPoints * LoserCount);
        finish(payer, PlayerRanking::DenLang, InstantWin::None, events);
    }
    notifyGameOverEvent(events);
    return true;
}

// Walks in turn order from the seat after the winner, so the nearest seat that could have beaten
// it pays alone. `NoPlayer` means that nobody could, and then all share the loss.
unsigned State::findPlayerDenlang(unsigned winner) const {
    for (unsigned seat = seatAfter(winner); seat != winner && isFinished(seat); seat = seatAfter(seat)) {
        if (couldHaveBeaten(players_[seat], players_[winner])) {
            return seat;
        }
    }
    return NoPlayer;
}

void State::gameOver(EventList* events) {
    // The winner is whoever holds the current round, so this has to run before that index is reset
    // for a new round. Seats that went out earlier keep their ranking, but pay like the rest.
    const unsigned winner = winning_round_player_index_;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        if (seat != winner && !isFinished(seat)) {
            finish(seat, PlayerRanking::Lose, InstantWin::None, events);
        }
    }
    finish(winner, PlayerRanking::Win, InstantWin::None, events);
    collectFromAll(winner, LastRoundPoints);
    notifyGameOverEvent(events);
}

void State::finish(unsigned seat, PlayerRanking ranking, InstantWin kind, EventList* events) {
    players_[seat].finish(ranking);
    notifyFinishedEvent(seat, ranking, kind, events);
}

void State::collectFromAll(unsigned winner, std::int64_t points) {
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        // The points add up to zero over the table: at 2 points the winner gets 10 and five seats
        // lose 2 each.
        players_[seat].addPoints(seat == winner ? points * LoserCount : -points);
    }
}

void State::notifyFinishedEvent(unsigned seat, PlayerRanking ranking, InstantWin kind, EventList* events) const {
    pushIfListed<FinishedEvent>(events, *this, seat, ranking, kind, getCollection(seat));
}

void State::notifyGameOverEvent(EventList* events) const {
    pushIfListed<GameOverEvent>(events, *this);
}

void State::notifyPointsChangedEvent(unsigned seat, std::int64_t first, std::int64_t second, EventList* events) const {
    pushIfListed<PointsChangedEvent>(events, *this, seat, first, second);
}

} // namespace engine::vesko
