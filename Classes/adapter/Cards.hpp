#pragma once

#include "engine/core/Transformation.hpp"
#include "engine/vesko/Cards.hpp"
#include "engine/vesko/Outcome.hpp"

// The words of the rules that the whole table uses.
namespace vesko {

using engine::core::Transformation;
using engine::vesko::Card;
using engine::vesko::CardCollection;
using engine::vesko::Hands;
using engine::vesko::InstantWin;
using engine::vesko::PlayerCount;
using engine::vesko::PlayerRanking;

inline constexpr unsigned HumanSeat = 0;

/// The cards of these seats spread leftwards, towards the middle of the table.
constexpr bool sitsOnTheRight(unsigned seat) {
    return seat == 1 || seat == 2;
}

} // namespace vesko
