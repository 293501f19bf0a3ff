/*
 * Sets up a deal, reads its results, tests whether its fields agree, makes its events, and turns
 * it into a saved map and back. Apart from the constructor and load, nothing here changes the
 * state. For a saved deal load comes first, as isConsistent uses the seat numbers that it admits
 * as indices.
 */
#include "engine/vesko/State.hpp"

#include <algorithm>
#include <memory>

#include "engine/vesko/Events.hpp"

namespace engine::vesko {

namespace {

/// Whether the seat's hand and piles are those of one that has made so many moves in a deal that is not over. A seat
/// that is `winning` the round has one card that is not lost.
bool fitsMoves(const PlayerState& player, unsigned moves, bool winning) {
    // Rounds 5 and 6 take cards from the hand but add none to the opening pile: after 5 moves a
    // seat holds 1 card and has 4 in the pile.
    const unsigned openingMoves = std::min(moves, OpeningRounds);
    // Until the deal is over, a seat has a ranking only for losing all four opening rounds. The
    // winning seat's card is not lost, so after 3 moves it has lost 2 at most.
    return player.collection.size() == HandSize - moves &&
           player.played_n_thieped_card_collection.size() == openingMoves &&
           player.getLostRoundCount() + (winning ? 1 : 0) <= openingMoves && player.isFinished() == player.isGucTung();
}

} // namespace

State::State(const Hands& hands, unsigned firstSeat) : first_player_index_{firstSeat}, next_player_index_{firstSeat} {
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        setCollection(seat, hands[seat]);
    }
}

Hands State::getHands() const {
    Hands hands;
    std::ranges::transform(players_, hands.begin(), &PlayerState::collection);
    return hands;
}

unsigned State::countFinishedPlayers() const {
    return static_cast<unsigned>(std::ranges::count_if(players_, &PlayerState::isFinished));
}

InstantWin State::getInstantWin() const {
    for (unsigned seat = PlayerCount; seat-- > 0;) {
        if (players_[seat].isInstantWin()) {
            return getInstantWin(seat);
        }
    }
    return InstantWin::None;
}

unsigned State::getFirstPlayerIndex() const {
    // Tested before the rankings, so that a seat ranked Win through an instant win is not
    // returned.
    if (getInstantWin() != InstantWin::None) {
        return NoPlayer;
    }
    for (unsigned seat = PlayerCount; seat-- > 0;) {
        if (getRanking(seat) == PlayerRanking::Win) {
            return seat;
        }
    }
    return NoPlayer;
}

bool State::isConsistent() const {
    // The winner of a finished deal has a ranking without being guc tung, which fitsMoves would
    // refuse.
    if (isOver()) {
        return true;
    }
    const bool leading = next_player_index_ == first_player_index_;
    // The leader is to move exactly while no card is winning the round; later in the round, some
    // seat must have moved last.
    const bool turnFits = !isFinished(next_player_index_) && leading == isNewRound() && (leading || !isNew());
    if (round_ < 1 || round_ > XoRound || !turnFits) {
        return false;
    }

    // From the leader on: the seats before the one to move have made their move of this round.
    CardCollection held;
    bool hasMoved = true;
    for (unsigned steps = 0; steps < PlayerCount; ++steps) {
        const unsigned seat = seatAfter(first_player_index_, steps);
        const PlayerState& player = players_[seat];
        hasMoved = hasMoved && seat != next_player_index_;

        const bool winning = seat == winning_round_player_index_;
        // In round 3 a seat that has moved holds 3 cards, and one still to move holds 4. A seat
        // that is out stopped after four moves and keeps two cards.
        const unsigned moves = player.isFinished() ? OpeningRounds : round_ - (hasMoved ? 0 : 1);
        const bool sharesCards = !(held & player.collection).empty();
        if (sharesCards || (winning && !hasMoved) || !fitsMoves(player, moves, winning)) {
            return false;
        }
        held |= player.collection;
    }
    return true;
}

core::EventPtr State::newGameEvent() const {
    return isNew() ? std::make_unique<NewGameEvent>(next_player_index_, getHands()) : nullptr;
}

core::EventPtr State::nextTurnEvent() const {
    // A deal won by the hands as dealt is over but still new, so it gets a NewRoundEvent.
    if (!isNew() && isOver()) {
        return nullptr;
    }
    if (isNew() || isNewRound()) {
        return std::make_unique<NewRoundEvent>(*this);
    }
    return std::make_unique<NextTurnEvent>(round_, next_player_index_, getCollection(next_player_index_),
                                           last_card_win_round_);
}

SaveMap State::save() const {
    SaveMap map;
    // The qualifier is needed because the member save hides the free function. Replay compares
    // whole maps, so a field written here also counts there.
    engine::save(map, "first_player_index", first_player_index_);
    engine::save(map, "last_player_index", last_player_index_);
    engine::save(map, "next_player_index", next_player_index_);
    engine::save(map, "winning_round_player_index", winning_round_player_index_);
    engine::save(map, "last_card_win_round", last_card_win_round_);
    engine::save(map, "round", round_);
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        players_[seat].save(seat, map);
    }
    return map;
}

bool State::load(const SaveMap& map) {
    const auto read = [&map](const char* key, auto& field) { return engine::load(map, key, field); };
    // Fields are overwritten as they are read, so a false result can leave the state partly
    // changed.
    if (!(read("first_player_index", first_player_index_) && read("last_player_index", last_player_index_) &&
          read("next_player_index", next_player_index_) &&
          read("winning_round_player_index", winning_round_player_index_) &&
          read("last_card_win_round", last_card_win_round_) && read("round", round_))) {
        return false;
    }
    for (unsigned seat = PlayerCount; seat-- > 0;) {
        if (!players_[seat].load(seat, map)) {
            return false;
        }
    }

    // These are used as indices without another test.
    const auto isSeatOrNone = [](unsigned seat) { return seat < PlayerCount || seat == NoPlayer; };
    return first_player_index_ < PlayerCount && next_player_index_ < PlayerCount && isSeatOrNone(last_player_index_) &&
           isSeatOrNone(winning_round_player_index_) && last_card_win_round_.isInDeckOrNone();
}

} // namespace engine::vesko
