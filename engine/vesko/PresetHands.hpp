#pragma once

#include <array>
#include <cstdint>

namespace engine::vesko {

// The strong hands that the human is sometimes dealt, each the mask of six cards.

/// A few of these hold an ace or two.
extern const std::array<std::uint64_t, 1000> presetHandsA;
/// None of these holds an ace.
extern const std::array<std::uint64_t, 207> presetHandsB;

} // namespace engine::vesko
