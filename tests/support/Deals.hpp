#pragma once

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/vesko/Cards.hpp"

namespace support {

/// The card that reads as the text, such as "10♥".
inline engine::vesko::Card card(const std::string& text) {
    for (const auto candidate : engine::vesko::CardCollection::fullDeck()) {
        if (engine::getDescription(candidate) == text) {
            return candidate;
        }
    }
    throw std::invalid_argument{"no such card: " + text};
}

/// The cards of a text such as "2♠ 10♥".
inline engine::vesko::CardCollection cards(const std::string& text) {
    engine::vesko::CardCollection collection;
    std::istringstream words{text};
    for (std::string word; words >> word;) {
        collection.add(card(word));
    }
    return collection;
}

inline engine::vesko::Hands hands(const std::array<std::string, engine::vesko::PlayerCount>& texts) {
    engine::vesko::Hands result;
    std::ranges::transform(texts, result.begin(), cards);
    return result;
}

/// A deal for every ending. Each ends as it says when seat 0 leads and every seat makes the first of its legal moves,
/// as the computer seats do under an `engine::vesko::Script`.
namespace deals {

/// The seat holds four kings.
inline engine::vesko::Hands instantWinFor(unsigned seat) {
    auto dealt = hands({"2♠ 3♣ K♠ K♣ K♦ K♥", "2♣ 4♠ 6♦ 8♥ 10♠ A♠", "2♦ 4♣ 6♥ 9♠ 10♣ Q♠", "2♥ 4♦ 7♠ 9♣ J♦ Q♣",
                        "3♠ 5♥ 7♣ 9♦ J♥ A♦", "3♦ 5♠ 7♦ 8♠ J♠ Q♥"});
    std::swap(dealt[0], dealt[seat]);
    return dealt;
}

/// Seats 2 and 4 go out, and seat 0 wins round 6.
inline engine::vesko::Hands humanWins() {
    return hands({"2♥ 3♦ 6♣ 7♣ K♣ A♣", "6♥ 8♣ 9♠ Q♦ K♦ A♠", "2♠ 3♥ 4♣ 6♦ 10♦ Q♥", "3♣ 5♠ 8♠ 9♣ 10♥ J♥",
                  "3♠ 4♠ 4♦ 7♥ J♠ J♣", "4♥ 5♣ 7♠ 7♦ J♦ A♥"});
}

/// Seats 2 and 3 go out, and seat 0 loses round 6 to seat 1.
inline engine::vesko::Hands humanLoses() {
    return hands({"2♠ 3♦ 7♦ 8♥ Q♣ K♦", "7♥ 8♣ 10♣ J♦ Q♥ K♠", "3♣ 4♠ 5♥ 6♣ 8♠ J♠", "3♥ 4♥ 5♦ 6♥ 9♣ 10♥",
                  "3♠ 5♣ 7♠ 8♦ Q♠ A♦", "6♠ 6♦ 7♣ 9♦ 9♥ A♥"});
}

/// Seats 0 and 4 go out, and seat 2 wins round 6.
inline engine::vesko::Hands humanGoesOut() {
    return hands({"6♣ 7♦ 8♠ 9♥ J♠ Q♥", "2♣ 3♥ 5♠ 5♥ 10♦ A♥", "3♠ 4♠ 7♥ 8♥ J♣ A♠", "2♦ 2♥ 6♥ 7♣ J♥ A♦",
                  "4♦ 6♦ 9♠ 10♥ J♦ Q♦", "3♣ 5♦ 9♦ 10♠ Q♣ K♠"});
}

/// Seat 0 sweeps, and every other seat pays for itself.
inline engine::vesko::Hands humanSweeps() {
    return hands({"10♥ J♣ J♥ A♣ A♦ A♥", "2♦ 3♥ 4♥ 7♥ 8♥ 10♠", "6♣ 6♦ 7♠ 8♠ 9♦ K♠", "4♣ 4♦ 5♠ 5♥ 10♦ Q♠",
                  "2♥ 5♦ 7♦ 9♣ 10♣ J♦", "3♦ 5♣ 7♣ 8♣ 9♥ J♠"});
}

/// Seat 2 sweeps, and seat 0 pays for all.
inline engine::vesko::Hands humanPaysForAll() {
    return hands({"7♣ 9♣ J♣ Q♠ K♠ K♦", "2♥ 4♠ 6♠ 6♣ 9♥ J♦", "8♣ Q♥ K♣ A♣ A♦ A♥", "3♦ 4♣ 4♥ 5♠ 7♠ A♠",
                  "3♠ 5♦ 7♥ 8♦ 10♥ J♥", "2♣ 2♦ 3♣ 5♥ 6♦ 8♠"});
}

/// Seat 4 sweeps, and seat 1 pays for all.
inline engine::vesko::Hands humanIsSpared() {
    return hands({"2♥ 3♥ 5♦ 6♦ 6♥ 8♣", "2♠ 4♣ 4♥ 5♠ 8♠ Q♥", "2♣ 3♣ 5♣ 6♠ 10♠ 10♣", "4♦ 5♥ 9♣ 9♥ J♣ Q♠",
                  "10♦ 10♥ J♠ J♦ J♥ A♦", "3♦ 4♠ 7♦ 8♦ 9♦ K♣"});
}

} // namespace deals

} // namespace support
