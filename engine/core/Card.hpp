#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <stdexcept>

namespace engine::core {

/// How a game ranks the ranks, or the suits. An index is a place in the usual listing (ace, two, three and so on); its
/// order is its strength, from 0.
template <unsigned N, unsigned... Orders>
struct CardOrder {
    static_assert(sizeof...(Orders) == N);
    static constexpr unsigned Count = N;

    static constexpr unsigned getOrder(unsigned index) { return std::array{Orders...}.at(index); }

    /// The inverse of `getOrder`. Throws `std::out_of_range` for an order that no index has.
    static constexpr unsigned getIndex(unsigned order) {
        for (unsigned index = 0; index < Count; ++index) {
            if (getOrder(index) == order) {
                return index;
            }
        }
        throw std::out_of_range{"order must be in range [0, Count)"};
    }
};

namespace detail {

/// A rank or a suit, held as its order.
class Ordered {
public:
    constexpr explicit Ordered(unsigned order) : order_{order} {}

    constexpr unsigned getOrder() const { return order_; }

    constexpr bool operator==(const Ordered&) const = default;

private:
    std::uint32_t order_;
};

/// A card's id: its order times four, plus its suit.
class CardBase {
public:
    static constexpr std::uint32_t NoCardId = 0xFFFFFFFF;

    /// No card.
    constexpr CardBase() = default;
    constexpr explicit CardBase(std::uint32_t id) : id_{id} {}
    constexpr CardBase(unsigned order, unsigned suit) : id_{order * 4 + suit} {}

    constexpr std::uint32_t getId() const { return id_; }
    constexpr unsigned getOrder() const { return id_ / 4; }
    constexpr unsigned getSuit() const { return id_ % 4; }
    constexpr bool isNone() const { return id_ == NoCardId; }

    /// The card's bit in a set of cards. No card has the top bit, which lies outside the deck.
    constexpr std::uint64_t getMask() const { return std::uint64_t{1} << id_ % 64; }

    /// By id, which is how a hand is sorted. Whether a card beats another is for the rules to say.
    constexpr auto operator<=>(const CardBase&) const = default;

private:
    std::uint32_t id_ = NoCardId;
};

} // namespace detail

template <class RankOrder>
class CardRank : public detail::Ordered {
public:
    using Ordered::Ordered;
};

template <class SuitOrder>
class CardSuit : public detail::Ordered {
public:
    using Ordered::Ordered;
};

/// One card of a deck that is ranked by the two `CardOrder`s, or no card.
template <class RankOrder, class SuitOrder>
class Card : public detail::CardBase {
public:
    static_assert(SuitOrder::Count == 4, "An id keeps the suit in its two low bits");

    /// The size of the deck.
    static constexpr unsigned Count = RankOrder::Count * SuitOrder::Count;

    using CardBase::CardBase;

    /// False only for an id that came from outside, such as a damaged saved game.
    constexpr bool isInDeckOrNone() const { return getId() < Count || isNone(); }

    constexpr CardRank<RankOrder> getCardRank() const { return CardRank<RankOrder>{getOrder()}; }
    constexpr CardSuit<SuitOrder> getCardSuit() const { return CardSuit<SuitOrder>{getSuit()}; }
};

} // namespace engine::core
