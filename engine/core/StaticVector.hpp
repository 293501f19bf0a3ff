/*
 * Keeps elements in a fixed array of which only the first `size_` count. Indexed reads and appends
 * go through the same bounds check, reads against the size and appends against the capacity, while
 * iteration from `begin` to `end` is unchecked.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace engine {

/// A vector of at most `Capacity` elements, stored in place. Reading past its size, or filling it past its capacity,
/// throws `std::out_of_range`.
template <class T, std::size_t Capacity>
class StaticVector {
public:
    using value_type = T;
    using const_iterator = const T*;

    constexpr StaticVector() = default;

    template <class Iterator>
    constexpr StaticVector(Iterator first, Iterator last) {
        for (; first != last; ++first) {
            push_back(*first);
        }
    }

    static constexpr std::size_t capacity() { return Capacity; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }

    constexpr const T* begin() const { return elements_.data(); }
    constexpr const T* end() const { return begin() + size_; }

    constexpr const T& operator[](std::size_t index) const { return elements_[checked(index, size_)]; }

    constexpr void push_back(const T& element) {
        // The next free slot is `size_` itself. With capacity 6 the sixth element goes to index 5,
        // and a seventh throws before anything has changed.
        elements_[checked(size_, Capacity)] = element;
        ++size_;
    }

    // Old elements stay in the array until they are overwritten, and nothing is destroyed here.
    constexpr void clear() { size_ = 0; }

    friend constexpr bool operator==(const StaticVector& a, const StaticVector& b) {
        // Leftovers beyond the size play no part.
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr std::size_t checked(std::size_t index, std::size_t limit) {
        if (index >= limit) {
            throw std::out_of_range{"static_vector"};
        }
        return index;
    }

    std::size_t size_ = 0;
    std::array<T, Capacity> elements_{};
};

} // namespace engine
