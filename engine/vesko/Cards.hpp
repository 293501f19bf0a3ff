#pragma once

#include <array>

#include "engine/core/Card.hpp"
#include "engine/core/CardCollection.hpp"
#include "engine/core/Description.hpp"
#include "engine/core/Seat.hpp"

namespace engine::vesko {

/// The two is the lowest card of a suit, with order 0, and the ace the highest, with order 12.
using RankOrder = core::CardOrder<13u, 12u, 0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u>;
/// Spades, clubs, diamonds, hearts. No suit beats another.
using SuitOrder = core::CardOrder<4u, 0u, 1u, 2u, 3u>;

using CardRank = core::CardRank<RankOrder>;
using CardSuit = core::CardSuit<SuitOrder>;
using Card = core::Card<RankOrder, SuitOrder>;
using CardCollection = core::CardCollection<RankOrder, SuitOrder>;

using core::NoPlayer;
using core::PlayerCount;
using core::seatAfter;

/// The cards of each seat.
using Hands = std::array<CardCollection, PlayerCount>;

/// The cards that a seat is dealt, one for each round.
inline constexpr unsigned HandSize = 6;

inline constexpr CardCollection Twos = CardCollection::ofOrder(0);
inline constexpr CardCollection Threes = CardCollection::ofOrder(1);
inline constexpr CardCollection Aces = CardCollection::ofOrder(12);

} // namespace engine::vesko
