#pragma once

#include <cstdint>

#include "engine/core/SaveMap.hpp"
#include "engine/core/StaticVector.hpp"
#include "engine/vesko/Cards.hpp"
#include "engine/vesko/Checker.hpp"
#include "engine/vesko/Outcome.hpp"

namespace engine::vesko {

/// In rounds 1 to 4 a card is played or folded, and a seat must win one of them to stay in.
inline constexpr unsigned OpeningRounds = 4;
inline constexpr unsigned TrungRound = 5;
inline constexpr unsigned XoRound = 6;

/// One seat's part of a deal. The fields are named as their keys in a saved game.
struct PlayerState {
    PlayerRanking ranking = PlayerRanking::None;
    InstantWin instant_win = InstantWin::None;
    /// Won, or paid when negative, in this deal. The table multiplies them by the stake.
    std::int64_t points = 0;
    /// The hand.
    CardCollection collection;
    /// The card put down in each opening round so far, face up or down.
    StaticVector<Card, OpeningRounds> played_n_thieped_card_collection;
    CardCollection played_card_collection;
    /// To cup is to beat: the played cards that a later card of their round has beaten.
    CardCollection cupped_card_collection;
    CardCollection thieped_card_collection;
    Card trung_card;
    Card xo_card;

    std::int64_t getPoints() const { return points; }
    void addPoints(std::int64_t amount) { points += amount; }

    PlayerRanking getRanking() const { return ranking; }
    bool isFinished() const { return ranking != PlayerRanking::None; }
    void finish(PlayerRanking result) { ranking = result; }

    InstantWin getInstantWin() const { return instant_win; }
    bool isInstantWin() const { return instant_win != InstantWin::None; }
    /// Sets `instant_win` from the hand.
    InstantWin checkInstantWin(bool firstMatch);

    /// Went out with an ace still in hand, which has then "burnt" (chay).
    bool isChayAce() const { return ranking == PlayerRanking::GucTung && Checker::isExistAce(collection); }
    bool isOutOfCards() const { return collection.empty(); }

    /// Has put down a card in every opening round and won none of them.
    bool isGucTung() const {
        return collection.size() == HandSize - OpeningRounds && getLostRoundCount() == OpeningRounds;
    }

    /// The opening rounds in which it folded or was beaten.
    unsigned getLostRoundCount() const { return getCuppedCardCount() + thieped_card_collection.size(); }
    unsigned getCuppedCardCount() const { return cupped_card_collection.size(); }

    const CardCollection& getCardCollection() const { return collection; }
    CardCollection& getCardCollection() { return collection; }
    void setCardCollection(CardCollection hand) { collection = hand; }

    void play(Card card) { putDown(card, played_card_collection); }
    void thiep(Card card) { putDown(card, thieped_card_collection); }
    void trung(Card card) { show(card, trung_card); }
    void xo(Card card) { show(card, xo_card); }
    void cup(Card card) { cupped_card_collection.add(card); }

    /// A seat keeps nothing that lasts for one round only.
    void newRound() {}

    void save(unsigned seat, SaveMap& map) const;
    /// Stops with false at the first missing key. False too for a card that is not in the deck.
    bool load(unsigned seat, const SaveMap& map);

    bool operator==(const PlayerState&) const = default;

private:
    void putDown(Card card, CardCollection& pile) {
        played_n_thieped_card_collection.push_back(card);
        collection.remove(card);
        pile.add(card);
    }

    void show(Card card, Card& place) {
        collection.remove(card);
        place = card;
    }
};

} // namespace engine::vesko
