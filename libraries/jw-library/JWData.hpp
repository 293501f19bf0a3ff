#pragma once

#include <cstdint>
#include <string>

#include "libraries/jw-library/JWDataHandler.hpp"
#include "libraries/jw-library/JWDataTraits.hpp"

namespace jw {

/// Turns the key arguments of a stored value into its key text.
template <class... Keys>
struct DataFormat;

template <>
struct DataFormat<> {
    static std::string key() { return {}; }
};

template <>
struct DataFormat<std::uint64_t> {
    static std::string key(std::uint64_t index) { return "___" + std::to_string(index); }
};

/// Names one stored value, or with `Keys` a family of them:
///
///     using ScoreData = jw::DataInfo<7, int, std::uint64_t>;
///     jw::set<ScoreData>(jw::get<ScoreData>(seat) + 1, seat);
template <DataId TheId, class T, class... Keys>
struct DataInfo {
    static constexpr DataId Id = TheId;
    using Value = T;
    using Format = DataFormat<Keys...>;
    using Traits = DataTraits<T>;
};

/// Asks the handlers for the value. When none answers it is loaded from the empty text, which throws for a number.
template <class Info, class... Keys>
typename Info::Value get(const Keys&... keys) {
    std::string text;
    detail::get0(Info::Id, Info::Format::key(keys...), text);
    return Info::Traits::load(text);
}

/// Hands the value to every handler.
template <class Info, class... Keys>
void set(const typename Info::Value& value, const Keys&... keys) {
    detail::set0(Info::Id, Info::Format::key(keys...), Info::Traits::store(value));
}

} // namespace jw
