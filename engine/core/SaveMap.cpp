/*
 * Turns numbers, cards and card collections into decimal text and back. Cards and collections pass
 * through their 64-bit mask, and the `save` overloads all end in the one that stores text.
 */
#include "engine/core/SaveMap.hpp"

#include <bit>
#include <locale>
#include <sstream>

namespace engine {

using core::detail::CardBase;
using core::detail::CardCollectionBase;

namespace {

template <class Number>
Number read(const std::string& text) {
    std::istringstream stream{text};
    // The classic locale has no digit grouping, so saved text reads the same whatever the global
    // locale is.
    stream.imbue(std::locale::classic());
    Number number = 0;
    stream >> number;
    return number;
}

} // namespace

void convert(const std::string& text, std::uint32_t& value) {
    value = read<std::uint32_t>(text);
}

void convert(const std::string& text, std::int32_t& value) {
    value = read<std::int32_t>(text);
}

void convert(const std::string& text, std::uint64_t& value) {
    value = read<std::uint64_t>(text);
}

void convert(const std::string& text, std::int64_t& value) {
    value = read<std::int64_t>(text);
}

void convert(const std::string& text, CardBase& card) {
    const auto mask = read<std::uint64_t>(text);
    // The mask becomes a bit index: 8 gives card 3. Zero is caught first, since `countr_zero`
    // would return 64 for it.
    const bool none = mask == 0 || mask == CardBase{}.getMask();
    card = none ? CardBase{} : CardBase(std::countr_zero(mask));
}

void convert(const std::string& text, CardCollectionBase& cards) {
    cards = CardCollectionBase{read<std::uint64_t>(text)};
}

void save(SaveMap& map, const std::string& key, const std::string& text) {
    map[key] = text;
}

void save(SaveMap& map, const std::string& key, std::uint64_t number) {
    save(map, key, std::to_string(number));
}

void save(SaveMap& map, const std::string& key, CardBase card) {
    save(map, key, card.getMask());
}

void save(SaveMap& map, const std::string& key, CardCollectionBase cards) {
    save(map, key, cards.getMask());
}

} // namespace engine
