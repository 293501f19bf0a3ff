#pragma once

#include <string>
#include <type_traits>

namespace jw {

namespace detail {
template <class T>
concept requires_enum = std::is_enum_v<T>;
}

/// The text form of a stored value: `store` writes it and `load` reads it. Specialise it for a type of your own.
///
/// As it stands it serves the number types from `int` up, in decimal. `load` throws `std::invalid_argument` for a
/// text that is no number and `std::out_of_range` for a number that the type cannot hold.
template <class T>
struct DataTraits {
    static std::string store(T value);
    static T load(const std::string& text);
};

template <>
struct DataTraits<bool> {
    static std::string store(bool value) { return value ? "1" : "0"; }
    static bool load(const std::string& text) { return text == "1"; }
};

template <>
struct DataTraits<std::string> {
    static std::string store(const std::string& value) { return value; }
    static std::string load(const std::string& text) { return text; }
};

template <detail::requires_enum T>
struct DataTraits<T> {
    static std::string store(T value) { return DataTraits<int>::store(static_cast<int>(value)); }
    static T load(const std::string& text) { return static_cast<T>(DataTraits<int>::load(text)); }
};

} // namespace jw
