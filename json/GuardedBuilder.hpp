#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include <rapidjson/document.h>

/// Stands between RapidJSON's reader and its document, against the two ways in which a text can crash them: nesting
/// that overflows the stack, and exponents that overflow the reader's own arithmetic. So the reader has to hand over
/// numbers as texts. Each handler returns whether to go on.
class GuardedBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, GuardedBuilder> {
public:
    using Size = rapidjson::SizeType;

    GuardedBuilder(rapidjson::Document& document, int maxDepth) : document_{document}, levelsLeft_{maxDepth} {}

    bool Null() { return document_.Null(); }
    bool Bool(bool truth) { return document_.Bool(truth); }
    /// Keys come here too.
    bool String(const char* text, Size length, bool copy) { return document_.String(text, length, copy); }

    bool RawNumber(const char* digits, Size length, bool) {
        const std::string text{digits, length};
        if (std::int64_t integer; readsAs(text, integer)) {
            return document_.Int64(integer);
        }
        if (std::uint64_t integer; readsAs(text, integer)) {
            return document_.Uint64(integer);
        }
        // Written with 16 digits, the largest double is itself rounded up beyond the range.
        constexpr double Largest = std::numeric_limits<double>::max();
        return document_.Double(std::clamp(std::strtod(text.c_str(), nullptr), -Largest, Largest));
    }

    bool StartObject() { return levelsLeft_-- > 0 && document_.StartObject(); }
    bool StartArray() { return levelsLeft_-- > 0 && document_.StartArray(); }

    bool EndObject(Size memberCount) {
        ++levelsLeft_;
        return document_.EndObject(memberCount);
    }

    bool EndArray(Size elementCount) {
        ++levelsLeft_;
        return document_.EndArray(elementCount);
    }

private:
    template <class Integer>
    static bool readsAs(const std::string& text, Integer& integer) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, integer);
        return error == std::errc{} && stop == end;
    }

    rapidjson::Document& document_;
    int levelsLeft_;
};
