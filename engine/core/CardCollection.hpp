#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "engine/core/Card.hpp"

namespace engine::core {

namespace detail {

/// A mask in which bit n stands for the card of id n.
class CardCollectionBase {
public:
    constexpr CardCollectionBase() = default;
    constexpr explicit CardCollectionBase(std::uint64_t mask) : mask_{mask} {}

    constexpr std::uint64_t getMask() const { return mask_; }
    constexpr bool empty() const { return mask_ == 0; }
    constexpr unsigned size() const { return static_cast<unsigned>(std::popcount(mask_)); }
    constexpr bool contains(CardBase card) const { return (mask_ & card.getMask()) != 0; }

    constexpr void add(CardBase card) { mask_ |= card.getMask(); }
    constexpr void remove(CardBase card) { mask_ &= ~card.getMask(); }

    constexpr bool operator==(const CardCollectionBase&) const = default;

private:
    std::uint64_t mask_ = 0;
};

} // namespace detail

/// A set of cards, walked from the lowest id to the highest. `|`, `&` and `-` are union, intersection and difference.
template <class RankOrder, class SuitOrder>
class CardCollection : public detail::CardCollectionBase {
public:
    using value_type = Card<RankOrder, SuitOrder>;

    /// Holds the cards still to come, so the set may change, or go, while it is walked.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CardCollection::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        constexpr const_iterator() = default;
        constexpr explicit const_iterator(std::uint64_t rest) : rest_{rest} {}

        constexpr value_type operator*() const { return value_type(std::countr_zero(rest_)); }

        constexpr const_iterator& operator++() {
            rest_ &= rest_ - 1;
            return *this;
        }

        constexpr const_iterator operator++(int) {
            const auto before = *this;
            ++*this;
            return before;
        }

        constexpr bool operator==(const const_iterator&) const = default;

    private:
        std::uint64_t rest_ = 0;
    };

    using CardCollectionBase::CardCollectionBase;

    constexpr CardCollection(std::initializer_list<value_type> cards) : CardCollection(cards.begin(), cards.end()) {}

    template <std::input_iterator Iterator>
    constexpr CardCollection(Iterator first, Iterator last) {
        for (; first != last; ++first) {
            add(*first);
        }
    }

    static constexpr CardCollection fullDeck() { return CardCollection{(std::uint64_t{1} << value_type::Count) - 1}; }

    /// The four cards of one order.
    static constexpr CardCollection ofOrder(unsigned order) { return CardCollection{std::uint64_t{0xF} << 4 * order}; }

    /// The thirteen cards of one suit.
    static constexpr CardCollection ofSuit(unsigned suit) {
        return CardCollection{std::uint64_t{0x0001111111111111} << suit};
    }

    constexpr const_iterator begin() const { return const_iterator{getMask()}; }
    constexpr const_iterator end() const { return {}; }

    /// The card with the lowest id, or no card for the empty set.
    constexpr value_type lowest() const { return empty() ? value_type{} : *begin(); }

    constexpr CardCollection operator|(CardCollection other) const {
        return CardCollection{getMask() | other.getMask()};
    }
    constexpr CardCollection operator&(CardCollection other) const {
        return CardCollection{getMask() & other.getMask()};
    }
    constexpr CardCollection operator-(CardCollection other) const {
        return CardCollection{getMask() & ~other.getMask()};
    }
    constexpr CardCollection& operator|=(CardCollection other) { return *this = *this | other; }
    constexpr CardCollection& operator-=(CardCollection other) { return *this = *this - other; }
};

} // namespace engine::core
