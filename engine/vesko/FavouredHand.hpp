#pragma once

#include <cstdint>
#include <optional>

#include "engine/vesko/Cards.hpp"

// Beginner's luck: now and then the human's seat is dealt a strong hand, less often as the player's games add up.
namespace engine::vesko {

/// The strong hand for this deal, if it gets one: about 19 % of deals in the first three games, then 13 %, 11 %, and
/// 2 % from the tenth game on. The same seed gives the same answer.
std::optional<CardCollection> drawPresetHand(std::int32_t gameCounter, std::uint32_t seed);

/// Gives seat 0 the preset. A seat that held some of its cards gets seat 0's lowest old cards in exchange.
void assignPresetHand(Hands& hands, CardCollection preset);

} // namespace engine::vesko
