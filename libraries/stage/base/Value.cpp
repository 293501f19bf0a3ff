/*
 * Implements the lenient readings of a run-time value. Texts are parsed by the C library, the
 * arithmetic kinds go through `convertNumber`, and the narrower number readings are clamped from a
 * double. The container readings and the key lookup return references, which point either into the
 * value itself or to one shared empty object per type.
 */
#include "libraries/stage/base/Value.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/core.h>

namespace stage {
namespace {

template <class T>
const T& orEmpty(const T* held) {
    // Static, because callers keep a reference to it after the call.
    static const T empty;
    return held ? *held : empty;
}

/// Hands a number or a truth value to `convert`; any other kind gives an empty result.
template <class Result>
Result convertNumber(const Value::Variant& held, auto convert) {
    return std::visit(
        [&]<class T>(const T& alternative) -> Result {
            if constexpr (std::is_arithmetic_v<T>) {
                return convert(alternative);
            } else {
                return {};
            }
        },
        held);
}

} // namespace

int Value::toInt() const {
    const auto* text = as<std::string>();
    const double number = text ? double(std::strtoll(text->c_str(), nullptr, 10)) : toDouble();
    using Limits = std::numeric_limits<int>;
    // NaN is sorted out first, since clamping lets it through and its conversion to `int` is
    // undefined. 3e9 becomes 2147483647.
    return std::isnan(number) ? 0 : int(std::clamp<double>(number, Limits::min(), Limits::max()));
}

float Value::toFloat() const {
    const double number = toDouble();
    using Limits = std::numeric_limits<float>;
    return std::isnan(number) ? 0 : float(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

double Value::toDouble() const {
    if (const auto* text = as<std::string>()) {
        return std::strtod(text->c_str(), nullptr);
    }
    return convertNumber<double>(held_, [](auto number) { return number; });
}

bool Value::toBool() const {
    if (const auto* text = as<std::string>()) {
        // Texts are compared, not parsed, so "0.0" and the empty text are true.
        return *text != "0" && *text != "false";
    }
    return toDouble() != 0;
}

std::string Value::toString() const {
    if (const auto* text = as<std::string>()) {
        return *text;
    }
    // Must come before the general case, which would print a double in its shortest form: 0.5
    // gives "0.5000000000000000" here, but "0.5" when held as a float.
    if (const auto* number = as<double>()) {
        return fmt::format("{:.16f}", *number);
    }
    return convertNumber<std::string>(held_, [](auto number) { return fmt::format("{}", number); });
}

const ValueVector& Value::toVector() const {
    return orEmpty(as<ValueVector>());
}

const ValueMap& Value::toMap() const {
    return orEmpty(as<ValueMap>());
}

const Value& Value::operator[](std::string_view key) const {
    const auto& entries = toMap();
    const auto entry = entries.find(key);
    // A miss gives a null value that can be indexed again, so lookups can be chained without
    // checks.
    return orEmpty(entry == entries.end() ? nullptr : &entry->second);
}

bool Value::operator==(const Value& other) const {
    // The kinds must match too: the `int` 1 differs from the `double` 1.0.
    return held_ == other.held_;
}

} // namespace stage
