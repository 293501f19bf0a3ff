#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/CardCollection.hpp"
#include "engine/core/StaticVector.hpp"

namespace engine {

/// The saved form of a state: every value is a decimal text. Saved games outlive the program, so it must not change.
using SaveMap = std::map<std::string, std::string>;

// Reading a text skips leading blanks and stops where the number ends. A text without a number reads as 0.
void convert(const std::string& text, std::uint32_t& value);
void convert(const std::string& text, std::int32_t& value);
void convert(const std::string& text, std::uint64_t& value);
void convert(const std::string& text, std::int64_t& value);
/// A card is written as its bit. The top bit, or no bit at all, is no card.
void convert(const std::string& text, core::detail::CardBase& card);
void convert(const std::string& text, core::detail::CardCollectionBase& cards);

template <class Enum>
requires std::is_enum_v<Enum>
void convert(const std::string& text, Enum& value) {
    std::underlying_type_t<Enum> number;
    convert(text, number);
    value = static_cast<Enum>(number);
}

// Saving replaces what the key held.
void save(SaveMap& map, const std::string& key, const std::string& text);
void save(SaveMap& map, const std::string& key, std::uint64_t number);
void save(SaveMap& map, const std::string& key, core::detail::CardBase card);
void save(SaveMap& map, const std::string& key, core::detail::CardCollectionBase cards);

/// False, with the value untouched, when the key is missing.
template <class Value>
bool load(const SaveMap& map, const std::string& key, Value& value) {
    const auto entry = map.find(key);
    if (entry == map.end()) {
        return false;
    }
    convert(entry->second, value);
    return true;
}

/// The size goes under `key_size`, and the elements under `key_0`, `key_1` and so on.
template <class Element, std::size_t Capacity>
void saveArray(SaveMap& map, const std::string& key, const StaticVector<Element, Capacity>& array) {
    save(map, key + "_size", array.size());
    for (std::size_t index = 0; index < array.size(); ++index) {
        save(map, key + '_' + std::to_string(index), array[index]);
    }
}

/// False when the size is missing or too large, which leaves the array untouched, and when an element is missing, which
/// empties it.
template <class Element, std::size_t Capacity>
bool loadArray(const SaveMap& map, const std::string& key, StaticVector<Element, Capacity>& array) {
    std::uint64_t size = 0;
    if (!load(map, key + "_size", size) || size > Capacity) {
        return false;
    }
    array.clear();
    for (std::size_t index = 0; index < size; ++index) {
        Element element;
        if (!load(map, key + '_' + std::to_string(index), element)) {
            array.clear();
            return false;
        }
        array.push_back(element);
    }
    return true;
}

} // namespace engine
