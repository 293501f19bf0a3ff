#pragma once

#include <algorithm>
#include <numeric>
#include <random>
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

} // namespace support
