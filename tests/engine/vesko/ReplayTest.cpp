#include "engine/vesko/Replay.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/vesko/Records.hpp"
#include "tests/engine/vesko/Transcript.hpp"
#include "tests/support/Deals.hpp"

namespace engine::vesko {
namespace {

using records::assign;
using records::give;
using support::card;

// A second answer to whether play and the hand editor can lead to a state, found by trying the deals, moves and edits
// themselves, so that the check and this test do not share a fault.
//
// An edit may come before every move and replaces every hand; unless a hand wins at once it changes nothing else, as
// no seat holds an instant win while a deal goes on. The moves fix the size of each hand. So between two moves the
// cards in hand matter only where the rules read them: the move itself, an instant win at the edit, a sweep, which
// reads the hands of the seats that are out, and the hands that the deal ends with. The search therefore gives the
// seats new hands before every move: hands in which the move is legal if it is legal in any, or the target's hands
// when the move is the last one.

using Sizes = std::array<unsigned, PlayerCount>;

Sizes sizesOf(const State& state) {
    Sizes sizes;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        sizes[seat] = state.getCollection(seat).size();
    }
    return sizes;
}

/// Fills the hands to their sizes, dealing one card at a time to each seat in turn from the highest card down. That
/// spreads each hand over ranks and suits, so that none wins at once; the search makes sure of it at every edit.
void dealFromTheTop(Hands& hands, const Sizes& sizes) {
    CardCollection dealt;
    for (const CardCollection& hand : hands) {
        dealt |= hand;
    }
    unsigned seat = 0;
    for (unsigned id = Card::Count; id-- > 0;) {
        for (unsigned tries = 0; !dealt.contains(Card{id}) && tries < PlayerCount; ++tries, seat = seatAfter(seat)) {
            if (hands[seat].size() < sizes[seat]) {
                hands[seat].add(Card{id});
                dealt.add(Card{id});
            }
        }
    }
}

/// The seat holds the card and the highest cards of two suits that are neither the card's nor that of the card to
/// beat: no two, no three, nothing else of the card's suit, and nothing that beats. As the moves are found, that lets
/// the card be played, folded or put down in round 5 whenever any hand does.
Hands handsToPutDown(const State& state, unsigned seat, Card card) {
    CardCollection suits;
    for (unsigned suit = 0, count = 0; suit < SuitOrder::Count && count < 2; ++suit) {
        if (suit != card.getSuit() && (state.isNewRound() || suit != state.getLastCardWinRound().getSuit())) {
            suits |= CardCollection::ofSuit(suit);
            ++count;
        }
    }
    Hands hands;
    hands[seat].add(card);
    for (unsigned id = Card::Count; id-- > 0 && hands[seat].size() < state.getCollection(seat).size();) {
        if (suits.contains(Card{id})) {
            hands[seat].add(Card{id});
        }
    }
    dealFromTheTop(hands, sizesOf(state));
    return hands;
}

/// No card in two hands, and each of its size.
bool fits(const Hands& hands, const Sizes& sizes) {
    CardCollection given;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        if (hands[seat].size() != sizes[seat] || !(given & hands[seat]).empty()) {
            return false;
        }
        given |= hands[seat];
    }
    return true;
}

/// The edit to these hands, if the editor can make it.
std::optional<State> edit(const State& state, const Hands& hands) {
    return fits(hands, sizesOf(state)) ? std::optional{assign(state, hands)} : std::nullopt;
}

/// A seat keeps each card it puts down, one for each round, so that card is its only move in the round.
Card recordedCard(const State& target, unsigned seat, unsigned round) {
    const PlayerState& player = target.getPlayerState(seat);
    if (round > OpeningRounds) {
        return round == TrungRound ? player.trung_card : player.xo_card;
    }
    const auto& opening = player.played_n_thieped_card_collection;
    return round <= opening.size() ? opening[round - 1] : Card{};
}

/// Cards put down stay where they went, so a state whose piles are not within the target's leads nowhere.
bool withinPiles(const State& state, const State& target) {
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        const PlayerState& player = state.getPlayerState(seat);
        const PlayerState& goal = target.getPlayerState(seat);
        if (!(player.played_card_collection - goal.played_card_collection).empty() ||
            !(player.thieped_card_collection - goal.thieped_card_collection).empty() ||
            !(player.cupped_card_collection - goal.cupped_card_collection).empty()) {
            return false;
        }
    }
    return true;
}

/// The saved state, with only the size of each hand: the next edit replaces the cards.
SaveMap withoutCards(const State& state) {
    SaveMap map = state.save();
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        map["player_" + std::to_string(seat) + "_collection"] = std::to_string(state.getCollection(seat).size());
    }
    return map;
}

bool bruteForce(const State& target) {
    const SaveMap goal = target.save();
    // Saving is slow, so the turn is compared first.
    const auto reaches = [&](const State& state) {
        return state.getRound() == target.getRound() && state.getLastPlayerIndex() == target.getLastPlayerIndex() &&
               state.getNextPlayerIndex() == target.getNextPlayerIndex() && state.save() == goal;
    };
    const Hands targetHands = target.getHands();

    // Dealt the target's hands, which may win at once, or hands that an edit will replace.
    constexpr Sizes Dealt{HandSize, HandSize, HandSize, HandSize, HandSize, HandSize};
    Hands spread;
    dealFromTheTop(spread, Dealt);
    std::vector<State> open;
    for (const Hands& hands : {targetHands, spread}) {
        for (unsigned leader = 0; leader < PlayerCount && fits(hands, Dealt); ++leader) {
            open.emplace_back(hands, leader);
            open.back().checkInstantWin(true, leader, nullptr);
        }
    }

    std::set<SaveMap> seen;
    while (!open.empty()) {
        const State state = std::move(open.back());
        open.pop_back();
        if (state.isOver()) {
            if (reaches(state)) {
                return true;
            }
            continue;
        }
        if (!withinPiles(state, target) || !seen.insert(withoutCards(state)).second) {
            continue;
        }
        // The last step may be an edit to the target's hands, which may win at once.
        if (const auto edited = edit(state, targetHands); edited && reaches(*edited)) {
            return true;
        }

        const unsigned seat = state.getNextPlayerIndex();
        const Card card = recordedCard(target, seat, state.getRound());
        if (card.isNone()) {
            continue;
        }
        const auto putDown = [&](const State& edited) {
            for (const Action& move : records::movesOfSeatToMove(edited)) {
                if (move.getCard() == card) {
                    open.push_back(edited);
                    open.back().applyAction(move);
                }
            }
        };
        const State own = assign(state, handsToPutDown(state, seat, card));
        EXPECT_FALSE(own.isOver()) << "the search's own hands won at once";
        if (!own.isOver()) {
            putDown(own);
        }
        // A move that ends the deal leaves the target's hands.
        Hands before = targetHands;
        before[seat].add(card);
        if (const auto edited = edit(state, before); edited && !edited->isOver()) {
            putDown(*edited);
        }
    }
    return false;
}

/// The deal after these steps: a card is the legal move of the seat to move that puts it down, and "1 takes 7♥ for
/// K♥" an edit.
State afterSteps(const std::vector<std::string>& steps) {
    State state{support::hands({"A♠ A♣ A♦ 5♥ K♠ K♣", "7♥ 8♠ 8♣ J♦ Q♦ K♥", "9♥ 4♠ 4♣ 6♦ 10♠ 10♣", "2♠ 5♣ 7♦ 8♦ J♠ J♣",
                                "3♥ 6♠ 6♣ 9♦ Q♠ Q♣", "2♦ 4♥ 7♠ 9♣ 10♦ 10♥"}),
                0};
    state.checkInstantWin(true, 0, nullptr);
    for (const std::string& step : steps) {
        std::istringstream words{step};
        std::string first, verb, given, word, instead;
        words >> first >> verb >> given >> word >> instead;
        if (verb == "takes") {
            state = give(state, static_cast<unsigned>(std::stoul(first)), card(given), card(instead));
            continue;
        }
        const auto moves = state.getLegalMoves(state.getNextPlayerIndex());
        const auto move = std::ranges::find(moves, card(first), &Action::getCard);
        if (move == moves.end()) {
            throw std::invalid_argument{"no legal move puts down " + first};
        }
        state.applyAction(*move);
    }
    return state;
}

/// The deal's record with some fields changed.
State changed(const State& state, const SaveMap& changes) {
    SaveMap map = state.save();
    for (const auto& [key, value] : changes) {
        map[key] = value;
    }
    State loaded;
    EXPECT_TRUE(loaded.load(map));
    return loaded;
}

std::string saved(const std::string& cards) {
    return std::to_string(support::cards(cards).getMask());
}

TEST(Replay, DecidesTheRecordsOfFaultsSeenAsPlayCanLeadToThem) {
    // Seat 0 wins rounds 1 to 3 with its aces, and seat 1 folds the 7♥ in round 1.
    const auto afterRoundTwo = [](const std::vector<std::string>& steps) {
        std::vector<std::string> all{"A♠", "7♥", "4♠", "2♠", "3♥", "2♦", "A♣", "8♠", "4♣", "5♣", "6♠", "4♥"};
        all.insert(all.end(), steps.begin(), steps.end());
        return afterSteps(all);
    };
    std::vector<std::string> givenBackAndBeaten{
        "A♦", "8♣", "6♦", "7♦", "6♣", "7♠", "5♥", "1 takes 7♥ for K♥", "7♥", "1 takes 7♥ for J♦", "9♥",
    };
    const State out = afterRoundTwo(givenBackAndBeaten);
    givenBackAndBeaten.push_back("8♦");
    const State thirdOut = afterRoundTwo(givenBackAndBeaten);

    // Seat 2 went out, and now holds the card of the last move.
    State lastCardHeld = playFirstMoves(support::deals::humanWins());
    CardCollection outHand = lastCardHeld.getCollection(2);
    outHand.remove(outHand.lowest());
    outHand.add(lastCardHeld.getPlayerState(lastCardHeld.getLastPlayerIndex()).xo_card);
    lastCardHeld.setCollection(2, outHand);

    // The player folds a card that beats the round's card, which its buttons allow and the rules would not.
    const State playerFoldsAWinner = [] {
        records::Coverage coverage;
        for (unsigned seed = 0;; ++seed) {
            for (State state : records::playDeal(seed, coverage)) {
                const Card toBeat = state.getLastCardWinRound();
                for (const Card held : state.getCollection(0)) {
                    const bool follows = state.getNextPlayerIndex() == 0 && !state.isNewRound() && !state.isOver();
                    if (follows && state.getRound() <= OpeningRounds && Checker::isGreaterThan(held, toBeat) &&
                        held.getOrder() > 1) {
                        state.applyAction(Action::createThiepAction(held));
                        return state;
                    }
                }
            }
        }
    }();

    const struct {
        const char* name;
        State state;
        bool reachable;
    } cases[] = {
        {"the card folded in round 1, played in round 4 and given back, is beaten", out, true},
        {"still in after losing the four opening rounds", changed(out, {{"player_1_ranking", "0"}}), false},
        {"out, and given back a card it folded", give(out, 1, card("8♠"), card("Q♦")), true},
        {"still in after folding the same card twice and losing the four opening rounds",
         afterRoundTwo({"A♦", "1 takes 8♠ for K♥", "8♠", "6♦", "7♦", "6♣", "7♠", "5♥", "8♣", "9♥", "8♦", "9♦", "9♣"}),
         true},
        {"a face-up card that does not beat takes the round",
         changed(out, {{"player_2_played_n_thieped_card_collection_3", saved("6♥")},
                       {"player_2_played_card_collection", saved("6♥")},
                       {"last_card_win_round", saved("6♥")}}),
         false},
        {"a card that beats is folded",
         changed(thirdOut, {{"player_3_played_n_thieped_card_collection_3", saved("J♥")},
                            {"player_3_thieped_card_collection", saved("2♠ 5♣ 7♦ J♥")}}),
         false},
        // Found by the comparison below.
        {"out, and given back the card it folded in round 4", give(thirdOut, 3, card("8♦"), card("J♠")), true},
        {"a seat that went out holds the card that ended the deal", lastCardHeld, false},
        {"the player folds a card that beats", playerFoldsAWinner, true},
    };
    for (const auto& [name, state, reachable] : cases) {
        EXPECT_EQ(bruteForce(state), reachable) << name;
        EXPECT_EQ(isReachable(state), reachable) << name;
    }
}

/// The records compared: every state of so many deals, and each of them damaged once. The sanitizers run in builds
/// that are not optimised, and take an eighth as many.
#ifdef NDEBUG
constexpr unsigned Deals = 240;
#else
constexpr unsigned Deals = 30;
#endif
constexpr unsigned ReportedDisagreements = 5;

TEST(Replay, AgreesWithASearchOfDealsMovesAndEditsOnPlayedAndDamagedRecords) {
    records::Coverage coverage;
    unsigned compared = 0;
    unsigned accepted = 0;
    unsigned disagreements = 0;
    std::chrono::duration<double, std::milli> searching{};
    std::chrono::duration<double, std::milli> longest{};
    const auto compare = [&](const State& state, const std::string& origin) {
        const auto start = std::chrono::steady_clock::now();
        const bool reachable = bruteForce(state);
        const auto took = std::chrono::steady_clock::now() - start;
        searching += took;
        longest = std::max<std::chrono::duration<double, std::milli>>(longest, took);
        ++compared;
        accepted += reachable ? 1 : 0;
        if (isReachable(state) != reachable && ++disagreements <= ReportedDisagreements) {
            EXPECT_EQ(isReachable(state), reachable) << origin;
        }
        return reachable;
    };

    for (unsigned seed = 0; seed < Deals; ++seed) {
        const std::vector<State> steps = records::playDeal(seed, coverage);
        records::Random random{seed};
        for (std::size_t step = 0; step < steps.size(); ++step) {
            const std::string origin = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
            // The search must find its way to what play made.
            EXPECT_TRUE(compare(steps[step], origin)) << origin;
            const records::Damaged damaged = records::damage(steps[step], random);
            if (State state; state.load(damaged.map)) {
                compare(state, origin + ", damaged: " + damaged.what);
            }
        }
    }
    std::printf("%u records compared, %u reachable, %u disagreements; the search took %.3f ms a record, %.3f ms at "
                "most\n",
                compared, accepted, disagreements, searching.count() / compared, longest.count());

    // The deals must reach every ending, and every way of giving cards back.
    for (const unsigned count :
         {coverage.instantWinsAtTheDeal, coverage.instantWinsInPlay, coverage.sweepsPaidByAll,
          coverage.sweepsPaidForByOne, coverage.lastRounds, coverage.threesOnTwos, coverage.ownCardsBack,
          coverage.othersCardsBack, coverage.foldsBackToOutSeats, coverage.playersFoldsThatBeat}) {
        EXPECT_GT(count, 0u);
    }
}

} // namespace
} // namespace engine::vesko
