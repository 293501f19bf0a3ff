#include "tests/engine/vesko/Records.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "engine/vesko/Commands.hpp"

namespace engine::vesko::records {

namespace {

unsigned below(Random& random, std::size_t count) {
    return std::uniform_int_distribution<unsigned>{0, static_cast<unsigned>(count) - 1}(random);
}

bool oneIn(Random& random, unsigned count) {
    return below(random, count) == 0;
}

template <class Value>
const Value& pick(Random& random, const std::vector<Value>& values) {
    return values[below(random, values.size())];
}

/// A card of a set that is not empty.
Card pick(Random& random, CardCollection cards) {
    return pick(random, std::vector<Card>(cards.begin(), cards.end()));
}

/// The cards that the seat has put down in this deal.
CardCollection putDown(const PlayerState& player) {
    CardCollection cards = player.played_card_collection | player.thieped_card_collection;
    for (const Card card : {player.trung_card, player.xo_card}) {
        if (!card.isNone()) {
            cards.add(card);
        }
    }
    return cards;
}

/// Gives the seat the card in place of one of its own, which goes to whoever held the card. Sizes stay as they were.
void exchange(Hands& hands, unsigned seat, Card card, Card insteadOf) {
    if (hands[seat].contains(card)) {
        return;
    }
    for (CardCollection& hand : hands) {
        if (hand.contains(card)) {
            hand.remove(card);
            hand.add(insteadOf);
        }
    }
    hands[seat].remove(insteadOf);
    hands[seat].add(card);
}

/// Gives the seat these cards, in place of the ones of its own that it holds beyond them.
void giveAll(Hands& hands, unsigned seat, CardCollection cards) {
    for (const Card card : cards - hands[seat]) {
        exchange(hands, seat, card, (hands[seat] - cards).lowest());
    }
}

/// Plays one deal, with a seat now and then given the cards to win the first four rounds, and edits that give back
/// cards already put down or end the deal with an instant win.
class DealPlayer {
public:
    DealPlayer(unsigned seed, Coverage& coverage) : random_{seed}, coverage_{coverage} {}

    std::vector<State> play() {
        deal();
        if (oneIn(random_, 3)) {
            sweeper_ = below(random_, PlayerCount);
            // A king led may leave a seat that could have beaten it, and so pays for all.
            sweepLeadOrder_ = oneIn(random_, 2) ? 12 : 11;
        }
        const unsigned instantWinAt = oneIn(random_, 5) ? 6 + below(random_, 12) : NoPlayer;
        for (unsigned moves = 0; !state_.isOver(); ++moves) {
            if (moves == instantWinAt) {
                giveFourOfAKind();
            } else if (oneIn(random_, sweeping() ? 10 : 3)) {
                edit();
            }
            if (!state_.isOver()) {
                move();
            }
        }
        countEnding();
        return steps_;
    }

private:
    void step(const State& next) {
        state_ = next;
        steps_.push_back(state_);
    }

    void deal() {
        std::vector<Card> deck(CardCollection::fullDeck().begin(), CardCollection::fullDeck().end());
        std::ranges::shuffle(deck, random_);
        Hands hands;
        for (unsigned index = 0; index < PlayerCount * HandSize; ++index) {
            hands[index / HandSize].add(deck[index]);
        }
        // Two at once now and then, to see which of them wins.
        for (unsigned planted = 0; oneIn(random_, planted == 0 ? 6 : 2) && planted < 2; ++planted) {
            giveAll(hands, below(random_, PlayerCount), instantWinHand());
        }
        const unsigned leader = below(random_, PlayerCount);
        State dealt{hands, leader};
        dealt.checkInstantWin(true, leader, nullptr);
        step(dealt);
    }

    CardCollection instantWinHand() {
        switch (below(random_, 3)) {
        case 0: return CardCollection::ofOrder(below(random_, RankOrder::Count));
        case 1: return sixOf(CardCollection::ofSuit(below(random_, SuitOrder::Count)));
        default: return sixOf(CardCollection{0xFFFF});
        }
    }

    CardCollection sixOf(CardCollection cards) {
        while (cards.size() > HandSize) {
            cards.remove(pick(random_, cards));
        }
        return cards;
    }

    /// Changes a card or more, often for one that a seat has put down; and gives a seat that is out a card it folded.
    void edit() {
        Hands hands = state_.getHands();
        for (unsigned changes = 1 + below(random_, 3); changes > 0; --changes) {
            const unsigned seat = below(random_, PlayerCount);
            CardCollection others;
            for (unsigned other = 0; other < PlayerCount; ++other) {
                if (other != seat) {
                    others |= putDown(state_.getPlayerState(other));
                }
            }
            const unsigned kind = below(random_, 3);
            const CardCollection offered = (kind == 0   ? putDown(state_.getPlayerState(seat))
                                            : kind == 1 ? others
                                                        : CardCollection::fullDeck()) -
                                           hands[seat];
            if (hands[seat].empty() || offered.empty()) {
                continue;
            }
            exchange(hands, seat, pick(random_, offered), pick(random_, hands[seat]));
            coverage_.ownCardsBack += kind == 0 ? 1 : 0;
            coverage_.othersCardsBack += kind == 1 ? 1 : 0;
        }
        for (unsigned seat = 0; seat < PlayerCount; ++seat) {
            const PlayerState& player = state_.getPlayerState(seat);
            const CardCollection folded = player.thieped_card_collection - hands[seat];
            if (player.getRanking() == PlayerRanking::GucTung && !folded.empty() && oneIn(random_, 2)) {
                exchange(hands, seat, pick(random_, folded), pick(random_, hands[seat]));
                ++coverage_.foldsBackToOutSeats;
            }
        }
        step(assign(state_, hands));
    }

    /// To a seat that holds four cards or more, which ends the deal.
    void giveFourOfAKind() {
        std::vector<unsigned> seats;
        for (unsigned seat = 0; seat < PlayerCount; ++seat) {
            if (state_.getCollection(seat).size() >= 4) {
                seats.push_back(seat);
            }
        }
        if (!seats.empty()) {
            const unsigned seat = pick(random_, seats);
            Hands hands = state_.getHands();
            giveAll(hands, seat, CardCollection::ofOrder(pick(random_, hands[seat]).getOrder()));
            step(assign(state_, hands));
        }
    }

    void move() {
        const unsigned seat = state_.getNextPlayerIndex();
        if (const auto card = cardToSweep(seat)) {
            step(give(state_, seat, *card, pick(random_, state_.getCollection(seat))));
        } else if (const auto three = threeOnTheLedTwo(); three && oneIn(random_, 2)) {
            step(give(state_, seat, *three, pick(random_, state_.getCollection(seat))));
        }
        if (state_.isOver()) {
            return;
        }

        // The player now and then folds a card that could have beaten, as the buttons let it.
        const std::vector<Action> moves =
            seat == 0 && oneIn(random_, 2) ? playersMoves(state_) : state_.getLegalMoves(seat);
        if (moves.empty()) {
            throw std::logic_error{"the seat to move has no move"};
        }
        std::vector<Action> chosen;
        const auto keep = [&](auto&& wanted) { std::ranges::copy_if(moves, std::back_inserter(chosen), wanted); };
        const auto cardIs = [](Card card) { return [card](const Action& move) { return move.getCard() == card; }; };
        const Card led = state_.getLastCardWinRound();
        if (const auto card = cardToSweep(seat)) {
            keep(cardIs(*card));
        } else if (const auto three = threeOnTheLedTwo(); three && oneIn(random_, 2)) {
            keep(cardIs(*three));
        } else if (state_.isNewRound() && oneIn(random_, 3)) {
            keep([](const Action& move) { return Twos.contains(move.getCard()); });
        } else if (sweeper_ != NoPlayer && !oneIn(random_, 5)) {
            // The others fold, so that the sweep goes on, and often keep a card that would have stopped it.
            keep([](const Action& move) { return move.getType() == Action::Type::Thiep; });
        }
        const Action& move = pick(random_, chosen.empty() ? moves : chosen);

        const bool onTheTwo = !state_.isNewRound() && led.getOrder() == 0 && state_.getRound() <= OpeningRounds;
        if (onTheTwo && move.getType() == Action::Type::Play && move.getCard() == Card{1, led.getSuit()}) {
            ++coverage_.threesOnTwos;
        }
        const bool beats = !state_.isNewRound() && Checker::isGreaterThan(move.getCard(), led);
        if (move.getType() == Action::Type::Thiep && beats && !(Twos | Threes).contains(move.getCard())) {
            ++coverage_.playersFoldsThatBeat;
        }
        State next = state_;
        next.applyAction(move);
        step(next);
    }

    /// Edits give seats back their cards, and one that folds a card twice has not lost four rounds.
    bool sweeping() const { return sweeper_ != NoPlayer && state_.getRound() <= OpeningRounds; }

    /// The card that wins the round for the seat that is to sweep, if it can.
    std::optional<Card> cardToSweep(unsigned seat) const {
        if (seat != sweeper_ || !sweeping()) {
            return std::nullopt;
        }
        const Card toBeat = state_.getLastCardWinRound();
        if (state_.isNewRound()) {
            return Card{sweepLeadOrder_, state_.getRound() % SuitOrder::Count};
        }
        return toBeat.getOrder() == 12 ? std::nullopt : std::optional{Card{12, toBeat.getSuit()}};
    }

    /// The three of the suit of the two that was led: a two takes a round only as its first card.
    std::optional<Card> threeOnTheLedTwo() const {
        const Card led = state_.getLastCardWinRound();
        const bool ledTwo = !state_.isNewRound() && state_.getRound() <= OpeningRounds && led.getOrder() == 0;
        return ledTwo ? std::optional{Card{1, led.getSuit()}} : std::nullopt;
    }

    void countEnding() {
        const auto has = [this](PlayerRanking ranking) {
            for (unsigned seat = 0; seat < PlayerCount; ++seat) {
                if (state_.getRanking(seat) == ranking) {
                    return true;
                }
            }
            return false;
        };
        if (has(PlayerRanking::InstantWinner)) {
            ++(state_.isNew() ? coverage_.instantWinsAtTheDeal : coverage_.instantWinsInPlay);
        } else if (state_.getRound() == TrungRound) {
            ++(has(PlayerRanking::DenLang) ? coverage_.sweepsPaidForByOne : coverage_.sweepsPaidByAll);
        } else {
            ++coverage_.lastRounds;
        }
    }

    Random random_;
    Coverage& coverage_;
    State state_;
    std::vector<State> steps_;
    unsigned sweeper_ = NoPlayer;
    unsigned sweepLeadOrder_ = 12;
};

const std::string NoCardText = std::to_string(Card{}.getMask());

std::string text(Card card) {
    return std::to_string(card.getMask());
}

std::string text(CardCollection cards) {
    return std::to_string(cards.getMask());
}

std::string seatKey(unsigned seat, const std::string& field) {
    return "player_" + std::to_string(seat) + '_' + field;
}

/// Another value of the same kind for the field.
std::string changed(const std::string& key, const std::string& value, Random& random) {
    const auto endsWith = [&key](const std::string& end) { return key.ends_with(end); };
    const auto number = [&random](int lowest, int highest) {
        return std::to_string(std::uniform_int_distribution<int>{lowest, highest}(random));
    };
    if (key == "round") {
        return number(0, 7);
    }
    if (endsWith("_index")) {
        return below(random, PlayerCount + 1) == PlayerCount ? std::to_string(NoPlayer) : number(0, 5);
    }
    if (endsWith("_size")) {
        return number(0, 4);
    }
    if (endsWith("ranking")) {
        return number(0, 7);
    }
    if (endsWith("instant_win")) {
        return number(0, 3);
    }
    if (endsWith("points")) {
        static const std::vector<std::int64_t> steps{-10, -5, -2, -1, 1, 2, 5, 10};
        return std::to_string(std::stoll(value) + pick(random, steps));
    }
    const Card anyCard{below(random, Card::Count)};
    if (endsWith("_collection")) {
        CardCollection cards{std::stoull(value)};
        if (!cards.empty() && oneIn(random, 2)) {
            cards.remove(pick(random, cards));
        }
        cards = cards.contains(anyCard) ? cards - CardCollection{anyCard} : cards | CardCollection{anyCard};
        return text(cards);
    }
    return oneIn(random, 8) ? NoCardText : text(anyCard);
}

/// One or two fields of any kind.
std::string changeFields(SaveMap& map, Random& random) {
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    std::string what;
    for (unsigned fields = oneIn(random, 3) ? 2 : 1; fields > 0; --fields) {
        const auto chosen = keys.begin() + below(random, keys.size());
        const std::string key = *chosen;
        keys.erase(chosen);
        std::string value = map[key];
        for (unsigned tries = 0; tries < 8 && value == map[key]; ++tries) {
            value = changed(key, map[key], random);
        }
        what += (what.empty() ? "" : ", ") + key + ' ' + map[key] + " -> " + value;
        map[key] = value;
    }
    return what;
}

/// A card that the seat put down face up now counts as folded, or the other way round.
std::optional<std::string> moveBetweenPiles(const State& state, SaveMap& map, Random& random) {
    const unsigned seat = below(random, PlayerCount);
    const PlayerState& player = state.getPlayerState(seat);
    const CardCollection piles = player.played_card_collection | player.thieped_card_collection;
    if (piles.empty()) {
        return std::nullopt;
    }
    const Card card = pick(random, piles);
    CardCollection played = player.played_card_collection;
    CardCollection folded = player.thieped_card_collection;
    CardCollection& from = played.contains(card) ? played : folded;
    CardCollection& to = played.contains(card) ? folded : played;
    from.remove(card);
    to.add(card);
    map[seatKey(seat, "played_card_collection")] = text(played);
    map[seatKey(seat, "thieped_card_collection")] = text(folded);
    return "seat " + std::to_string(seat) + "'s " + getDescription(card) + " moved to the " +
           (played.contains(card) ? "played" : "folded") + " cards";
}

/// A seat that has put down a card in this round, and does not win it, now does, with that card face up.
std::optional<std::string> takeRoundWithoutBeating(const State& state, SaveMap& map, Random& random) {
    const unsigned round = state.getRound();
    if (state.isNewRound() || state.isOver() || round < 1 || round > XoRound) {
        return std::nullopt;
    }
    unsigned leader = 0;
    load(map, "first_player_index", leader);
    std::vector<std::pair<unsigned, Card>> losers;
    for (unsigned steps = 0; steps < PlayerCount; ++steps) {
        const unsigned seat = seatAfter(leader, steps);
        const PlayerState& player = state.getPlayerState(seat);
        const Card card = round == XoRound      ? player.xo_card
                          : round == TrungRound ? player.trung_card
                          : player.played_n_thieped_card_collection.size() >= round
                              ? player.played_n_thieped_card_collection[round - 1]
                              : Card{};
        if (seat != state.getWinRoundPlayerIndex() && !card.isNone()) {
            losers.emplace_back(seat, card);
        }
        if (seat == state.getLastPlayerIndex()) {
            break;
        }
    }
    if (losers.empty()) {
        return std::nullopt;
    }
    const auto [seat, card] = pick(random, losers);
    save(map, "winning_round_player_index", seat);
    save(map, "last_card_win_round", card);
    const PlayerState& player = state.getPlayerState(seat);
    if (round <= OpeningRounds && !player.played_card_collection.contains(card)) {
        map[seatKey(seat, "played_card_collection")] = text(player.played_card_collection | CardCollection{card});
        map[seatKey(seat, "thieped_card_collection")] = text(player.thieped_card_collection - CardCollection{card});
    }
    return "seat " + std::to_string(seat) + "'s " + getDescription(card) + " takes the round";
}

/// A seat holds, in place of a card of its own, one that a seat has put down and no hand holds: as an edit would give
/// it, though the card of a move that ended the deal can have come back to no hand.
std::optional<std::string> holdCardPutDown(const State& state, SaveMap& map, Random& random) {
    const unsigned seat = below(random, PlayerCount);
    const CardCollection hand = state.getCollection(seat);
    CardCollection free;
    for (unsigned other = 0; other < PlayerCount; ++other) {
        free |= putDown(state.getPlayerState(other));
    }
    for (const CardCollection& held : state.getHands()) {
        free -= held;
    }
    if (hand.empty() || free.empty()) {
        return std::nullopt;
    }
    const Card card = pick(random, free);
    const Card instead = pick(random, hand);
    map[seatKey(seat, "collection")] = text((hand - CardCollection{instead}) | CardCollection{card});
    return "seat " + std::to_string(seat) + " holds " + getDescription(card) + " in place of " +
           getDescription(instead);
}

} // namespace

std::vector<Action> playersMoves(const State& state) {
    std::vector<Action> moves;
    const unsigned round = state.getRound();
    const CardCollection hand = state.getCollection(0);
    if (state.getNextPlayerIndex() != 0 || state.isOver() || hand.empty()) {
        return moves;
    }
    if (round == XoRound) {
        return {Action::createXoAction(hand.lowest())};
    }
    for (const Card card : hand) {
        if (round == TrungRound) {
            moves.push_back(Action::createTrungAction(card));
            continue;
        }
        if (state.isNewRound() || Checker::isGreaterThan(card, state.getLastCardWinRound())) {
            moves.push_back(Action::createPlayAction(card));
        }
        if (!state.isNewRound()) {
            moves.push_back(Action::createThiepAction(card));
        }
    }
    return moves;
}

std::vector<Action> movesOfSeatToMove(const State& state) {
    return state.getNextPlayerIndex() == 0 ? playersMoves(state) : state.getLegalMoves(state.getNextPlayerIndex());
}

State assign(const State& state, const Hands& hands) {
    command::AssignCollection assignment;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        assignment.setCollection(seat, hands[seat]);
    }
    EventList events;
    return assignment.process(&state, events);
}

State give(const State& state, unsigned seat, Card card, Card insteadOf) {
    Hands hands = state.getHands();
    exchange(hands, seat, card, insteadOf);
    return assign(state, hands);
}

std::vector<State> playDeal(unsigned seed, Coverage& coverage) {
    return DealPlayer{seed, coverage}.play();
}

Damaged damage(const State& state, Random& random) {
    Damaged damaged{state.save(), {}};
    const unsigned kind = below(random, 8);
    std::optional<std::string> what;
    if (kind == 0) {
        what = moveBetweenPiles(state, damaged.map, random);
    } else if (kind == 1) {
        what = takeRoundWithoutBeating(state, damaged.map, random);
    } else if (kind == 2) {
        what = holdCardPutDown(state, damaged.map, random);
    }
    damaged.what = what ? *what : changeFields(damaged.map, random);
    return damaged;
}

} // namespace engine::vesko::records
