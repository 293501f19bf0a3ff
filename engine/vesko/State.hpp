#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/StateProtocol.hpp"
#include "engine/vesko/Action.hpp"
#include "engine/vesko/Generator.hpp"
#include "engine/vesko/PlayerState.hpp"

namespace engine::vesko {

using core::EventList;

/// One deal, as a plain value.
///
/// Six seats hold six cards each and put one down in each of six rounds. A card beats only a lower card of its own
/// suit, and the winner of a round leads the next.
///
/// - In rounds 1 to 4 the leader plays any card face up. Each seat after it either beats the card that is winning the
///   round or folds a card face down. A seat that wins none of these rounds is out.
/// - In round 5 the seats that are still in put a card down face up, whether it beats or not.
/// - In round 6 they show their last cards. Its winner wins the deal, and 1 point from every other seat.
///
/// Two endings come earlier, and win 2 points from every other seat:
///
/// - An instant win: being dealt four of a kind, six cards of one suit, or six cards below the 6.
/// - A sweep (thang tung): winning all of rounds 1 to 4. If a seat could have beaten one of the winner's cards and did
///   not, the first such seat after the winner pays all 10 points alone.
///
/// Nothing here tests that a move is legal, or that a seat is 0 to 5. An operation that takes a pointer to an event
/// list appends to it when it is given one, and changes the state in the same way when it is not.
class State final : public core::StateProtocol<Action> {
public:
    /// A deal in which nobody holds a card.
    State() = default;
    /// A fresh deal, not yet checked for an instant win.
    State(const Hands& hands, unsigned firstSeat);

    // The seats

    const PlayerState& getPlayerState(unsigned seat) const { return players_[seat]; }
    const CardCollection& getCollection(unsigned seat) const { return players_[seat].getCardCollection(); }
    CardCollection& getCollection(unsigned seat) { return players_[seat].getCardCollection(); }
    void setCollection(unsigned seat, CardCollection hand) { players_[seat].setCardCollection(hand); }
    Hands getHands() const;

    bool isFinished(unsigned seat) const { return players_[seat].isFinished(); }
    PlayerRanking getRanking(unsigned seat) const { return players_[seat].getRanking(); }
    InstantWin getInstantWin(unsigned seat) const { return players_[seat].getInstantWin(); }
    std::int64_t getPoints(unsigned seat) const { return players_[seat].getPoints(); }
    bool isChayAce(unsigned seat) const { return players_[seat].isChayAce(); }
    float getReward(unsigned seat) const override { return static_cast<float>(getPoints(seat)); }

    // The course of the deal

    unsigned getRound() const { return round_; }
    unsigned getLastPlayerIndex() const override { return last_player_index_; }
    unsigned getNextPlayerIndex() const override { return next_player_index_; }
    /// The seat whose card wins the round so far; `NoPlayer` before the lead.
    unsigned getWinRoundPlayerIndex() const { return winning_round_player_index_; }
    /// The card that wins the round so far. The last round's stays until the next lead.
    const Card& getLastCardWinRound() const { return last_card_win_round_; }
    /// Not saved: loading leaves it as it was.
    const Action& getLastAction() const override { return last_action_; }
    Card getLastCard() const { return last_action_.getCard(); }

    /// No move has been made in this deal.
    bool isNew() const { return last_player_index_ == NoPlayer; }
    /// No card has been put down in this round.
    bool isNewRound() const { return winning_round_player_index_ == NoPlayer; }
    bool isOver() const;
    bool isTerminal() const override { return isOver(); }
    unsigned countFinishedPlayers() const;

    /// The instant win of the highest seat that holds one.
    InstantWin getInstantWin() const;
    /// The seat that leads the next deal, which is this deal's winner; `NoPlayer` after an instant win or before the
    /// end.
    unsigned getFirstPlayerIndex() const;

    /// Whether the deal is over or can be played to its end: the hands share no card and fit the round and the turn.
    /// Legal moves keep this true. A damaged saved game can load without it.
    bool isConsistent() const;

    // Moves

    /// Calls back with each legal move of the seat, whether or not it is its turn.
    void findMoves(unsigned seat, auto&& callback) const;
    /// None unless it is the seat's turn.
    std::vector<Action> getLegalMoves(unsigned seat) const;
    std::vector<Action> getActions() const override { return getLegalMoves(next_player_index_); }

    /// Applies one of the seat's legal moves, each with the same chance. Every thread draws from its own generator.
    void playRandomMove(unsigned seat);
    void playRandomMove() { playRandomMove(next_player_index_); }
    void applyRandomAction() override { playRandomMove(); }

    void applyAction(const Action& action) override;
    void applyAction(const Action& action, EventList& events) override;

    // The four kinds of move. With events the list must be given; without, it is not touched and nothing is allocated.
    template <bool WithEvents>
    void play(unsigned seat, const Action& action, EventList* events);
    template <bool WithEvents>
    void thiep(unsigned seat, const Action& action, EventList* events);
    template <bool WithEvents>
    void trung(unsigned seat, const Action& action, EventList* events);
    template <bool WithEvents>
    void xoBai(unsigned seat, const Action& action, EventList* events);

    // Endings

    /// Ends the deal if a hand wins at once. Of equal hands the one nearest after `leader` wins, its own first.
    void checkInstantWin(bool firstMatch, unsigned leader, EventList* events);
    /// Puts the seat out if it has just lost the last of the opening rounds, and all the others before.
    void checkGucTung(unsigned seat, EventList* events);
    /// Ends the deal, and returns true, if one seat has won all the opening rounds.
    bool checkThangTung(EventList* events);
    /// The seat that pays for all after the winner's sweep, or `NoPlayer`.
    unsigned findPlayerDenlang(unsigned winner) const;
    /// Ends the deal after the last card of round 6.
    void gameOver(EventList* events);

    // Events

    core::EventPtr newGameEvent() const override;
    core::EventPtr nextTurnEvent() const override;
    void notifyFinishedEvent(unsigned seat, PlayerRanking ranking, InstantWin kind, EventList* events) const;
    void notifyGameOverEvent(EventList* events) const;
    void notifyPointsChangedEvent(unsigned seat, std::int64_t first, std::int64_t second, EventList* events) const;

    // Saving

    SaveMap save() const override;
    /// False at the first missing key, and for a value that names no seat or no card of the deck.
    bool load(const SaveMap& map) override;

private:
    template <bool WithEvents>
    void apply(const Action& action, EventList* events);
    template <bool WithEvents>
    void contestRound(unsigned seat, Card card, EventList* events);
    bool winsRound(Card card) const { return isNewRound() || Checker::isGreaterThan(card, last_card_win_round_); }
    void takeRound(unsigned seat, Card card);
    void recordMove(unsigned seat, const Action& action);
    void advanceTurn(EventList* events);

    void finish(unsigned seat, PlayerRanking ranking, InstantWin kind, EventList* events);
    void collectFromAll(unsigned winner, std::int64_t points);

    /// The seat that leads this round.
    unsigned first_player_index_ = 0;
    unsigned last_player_index_ = NoPlayer;
    unsigned next_player_index_ = 0;
    unsigned winning_round_player_index_ = NoPlayer;
    Card last_card_win_round_;
    unsigned round_ = 1;
    Action last_action_;
    std::array<PlayerState, PlayerCount> players_;
};

// These two are in the header because playouts call them at every move.

inline bool State::isOver() const {
    for (const PlayerState& player : players_) {
        if (!player.isFinished()) {
            return false;
        }
    }
    return true;
}

void State::findMoves(unsigned seat, auto&& callback) const {
    const auto as = [&callback](Action::Type type) {
        return [&callback, type](Card card) { callback(Action{type, card}); };
    };
    const CardCollection hand = getCollection(seat);
    const Generator generator{hand, last_card_win_round_};

    if (round_ <= OpeningRounds) {
        if (isNew() || isNewRound()) {
            generator.findAllCard(as(Action::Type::Play));
        } else {
            generator.findPlayCard(as(Action::Type::Play));
            generator.findThiepCard(as(Action::Type::Thiep));
        }
    } else if (round_ == TrungRound) {
        if (isNewRound()) {
            generator.findAllCard(as(Action::Type::Trung));
        } else {
            generator.findTrungCard(as(Action::Type::Trung));
        }
    } else if (!hand.empty()) {
        callback(Action::createXoAction(hand.lowest()));
    }
}

} // namespace engine::vesko
