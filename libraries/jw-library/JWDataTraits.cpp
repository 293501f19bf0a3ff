/*
 * Converts numbers to decimal text and back, choosing the standard parser for each type at compile
 * time; parse errors reach the caller as that parser's exceptions.
 */
#include "libraries/jw-library/JWDataTraits.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace jw {

/// Fractions are written with the fewest digits that read back as the same value.
template <class T>
std::string DataTraits<T>::store(T value) {
    return fmt::format("{}", value);
}

template <class T>
T DataTraits<T>::load(const std::string& text) {
    if constexpr (std::is_same_v<T, float>) {
        return std::stof(text);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::stod(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return std::stoi(text);
    } else if constexpr (std::is_signed_v<T>) {
        return std::stoll(text);
    } else {
        const auto value = std::stoull(text);
        // The parser works in the widest unsigned type, so a narrower one needs its own check:
        // 4294967296 parses but does not fit a 32-bit `unsigned int`.
        if (!std::in_range<T>(value)) {
            throw std::out_of_range("data_traits_unsigned_int");
        }
        return static_cast<T>(value);
    }
}

// The member definitions are visible only here, so a further number type needs its own line to
// link.
template struct DataTraits<int>;
template struct DataTraits<long>;
template struct DataTraits<long long>;
template struct DataTraits<unsigned int>;
template struct DataTraits<unsigned long>;
template struct DataTraits<unsigned long long>;
template struct DataTraits<float>;
template struct DataTraits<double>;

} // namespace jw
