#pragma once

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Classes/components/GameData.hpp"
#include "engine/vesko/State.hpp"

namespace support {

/// Every state of one random deal, from the first to the last. The same seed gives the same deal.
inline std::vector<engine::vesko::State> playedDeal(unsigned seed) {
    using namespace engine::vesko;
    std::mt19937 random{seed};
    std::vector<unsigned> deck(Card::Count);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, random);
    Hands hands;
    for (unsigned dealt = 0; dealt < PlayerCount * HandSize; ++dealt) {
        hands[dealt % PlayerCount].add(Card{deck[dealt]});
    }

    const unsigned leader = seed % PlayerCount;
    State state{hands, leader};
    state.checkInstantWin(true, leader, nullptr);
    std::vector states{state};
    while (!state.isOver()) {
        const auto moves = state.getActions();
        state.applyAction(moves[random() % moves.size()]);
        states.push_back(state);
    }
    return states;
}

/// The record that the table would save, with the six profiles in seat order.
inline vesko::GameData recordOf(const engine::vesko::State& state) {
    vesko::GameData record;
    record.setZorlithState(state);
    for (unsigned seat = 0; seat < engine::vesko::PlayerCount; ++seat) {
        record.setPlayerProfile(seat, vesko::PlayerProfile::AllProfiles[seat]);
    }
    return record;
}

/// A deal in which the editor gives each opening round's leader a two and the seat after it the three of that suit,
/// which beats it. Without the editor's help a record cannot tell such a three from a fold.
inline engine::vesko::State threesOverTwos() {
    using namespace engine::vesko;
    State state = playedDeal(1).front();
    const auto give = [&](unsigned seat, Card card) {
        CardCollection& hand = state.getCollection(seat);
        const Card given = hand.contains(card) ? card : hand.lowest();
        for (unsigned other = 0; other < PlayerCount; ++other) {
            if (state.getCollection(other).contains(card)) {
                state.getCollection(other).remove(card);
                state.getCollection(other).add(given);
            }
        }
        hand.remove(given);
        hand.add(card);
    };
    for (unsigned suit = 0; suit < 4; ++suit) {
        const unsigned leader = state.getNextPlayerIndex();
        give(leader, Card{suit});
        give(seatAfter(leader, 1), Card{4 + suit});
        state.applyAction(Action::createPlayAction(Card{suit}));
        state.applyAction(Action::createPlayAction(Card{4 + suit}));
        while (!state.isNewRound()) {
            state.applyAction(state.getActions().back());
        }
    }
    return state;
}

/// Records that no deal can leave, each the hardest of its kind to refute, made from the deal of seed 1 after its
/// opening rounds: every opening card on record as both played and folded; or each seat's first card put down four
/// times, both ways and beaten, with an instant win on record besides; or a three over a two in each opening round,
/// with a point too many on record, so that every course is tried to its end.
inline std::vector<engine::vesko::State> impossibleRecords() {
    using namespace engine::vesko;
    const auto states = playedDeal(1);
    const auto opened = *std::ranges::find_if(states, [](const State& state) { return state.getRound() > 4; });
    const auto field = [](unsigned seat, const std::string& name) {
        return "player_" + std::to_string(seat) + "_" + name;
    };

    engine::SaveMap bothWays = opened.save(), fourTimes = bothWays;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        const auto mask = [&](const char* name) { return std::stoull(bothWays.at(field(seat, name))); };
        const auto putDown = std::to_string(mask("played_card_collection") | mask("thieped_card_collection"));
        bothWays[field(seat, "played_card_collection")] = bothWays[field(seat, "thieped_card_collection")] = putDown;

        const auto first = fourTimes.at(field(seat, "played_n_thieped_card_collection_0"));
        for (const char* name : {"played_n_thieped_card_collection_1", "played_n_thieped_card_collection_2",
                                 "played_n_thieped_card_collection_3", "played_card_collection",
                                 "cupped_card_collection", "thieped_card_collection"}) {
            fourTimes[field(seat, name)] = first;
        }
        fourTimes[field(seat, "ranking")] = "0";
        fourTimes[field(seat, "instant_win")] = "1";
    }
    engine::SaveMap threes = threesOverTwos().save();
    threes[field(0, "points")] = "1";
    std::vector<State> records;
    for (const auto& map : {bothWays, fourTimes, threes}) {
        if (!records.emplace_back().load(map)) {
            throw std::logic_error{"impossible record"};
        }
    }
    return records;
}

} // namespace support
