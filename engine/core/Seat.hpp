#pragma once

namespace engine::core {

/// Seats are numbered from 0, the human's. Play passes upward and wraps.
inline constexpr unsigned PlayerCount = 6;

/// Stands for a seat where there is none.
inline constexpr unsigned NoPlayer = 0xFFFFFFFF;

/// The seat that is `steps` further round the table.
constexpr unsigned seatAfter(unsigned seat, unsigned steps = 1) {
    return (seat + steps) % PlayerCount;
}

} // namespace engine::core
