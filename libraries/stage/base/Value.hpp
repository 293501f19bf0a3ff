#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stage {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueIntMap = std::map<int, Value>;

/// A value of a kind that is known only at run time: what property lists and JSON are read into.
class Value {
public:
    using Variant = std::variant<std::monostate, std::uint8_t, int, unsigned, float, double, bool, std::string,
                                 ValueVector, ValueMap, ValueIntMap>;

    /// The null value.
    Value() = default;
    Value(std::uint8_t byte) : held_{byte} {}
    Value(int number) : held_{number} {}
    Value(unsigned number) : held_{number} {}
    Value(float number) : held_{number} {}
    Value(double number) : held_{number} {}
    /// A template, so that no pointer turns into a truth value.
    Value(std::same_as<bool> auto truth) : held_{truth} {}
    Value(const char* text) : held_{std::string{text}} {}
    Value(std::string text) : held_{std::move(text)} {}
    Value(ValueVector elements) : held_{std::move(elements)} {}
    Value(ValueMap entries) : held_{std::move(entries)} {}
    Value(ValueIntMap entries) : held_{std::move(entries)} {}

    bool isNull() const { return held_.index() == 0; }
    const Variant& variant() const { return held_; }

    /// What is held, when it is exactly a `T`; else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&held_);
    }

    // The conversions never fail. A text gives its leading number, a number that is too large gives the nearest that
    // fits, and whatever has no such reading gives zero, false or nothing.
    int toInt() const;
    float toFloat() const;
    double toDouble() const;
    /// Of the texts only "0" and "false" are false.
    bool toBool() const;
    /// A double gets 16 decimals.
    std::string toString() const;
    const ValueVector& toVector() const;
    const ValueMap& toMap() const;

    /// The entry of a map; the null value when there is none or this is no map.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& other) const;

private:
    Variant held_;
};

} // namespace stage
