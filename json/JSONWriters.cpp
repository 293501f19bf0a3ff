/*
 * Writes two kinds of tree as JSON: stage values and boxed objects. For both, textOf writes the
 * scalars and calls back into the JSONUtils writers for nested containers, while Items joins the
 * parts and drops the empty ones. They differ in how they format fractions and in that an empty
 * container of values is written as {} or [], while an empty boxed one vanishes from its parent.
 */
#include <cmath>

#include <fmt/core.h>

#include "json/JSONUtils.hpp"

// Throughout, the empty text stands for a value that cannot be written.

namespace {

// The quotation marks keep an empty string from looking like a value that cannot be written.
std::string textOf(const std::string& text) {
    return '"' + convert_string(text) + '"';
}

std::string textOf(int number) {
    return std::to_string(number);
}

std::string textOf(bool truth) {
    return truth ? "true" : "false";
}

std::string textOf(double number, fmt::format_string<double&> format) {
    // JSON has no literal for infinity or NaN.
    return std::isfinite(number) ? fmt::format(format, number) : "";
}

/// The inside of an array or an object, as it is being written.
class Items {
public:
    // The comma depends on what has been written, not on the position, so a dropped first element
    // leaves no stray comma.
    void add(const std::string& value) {
        if (!value.empty()) {
            text_ += (text_.empty() ? "" : ",") + value;
        }
    }

    // A value without text takes its key with it. Adding a with 1, b with nothing and c with 2
    // gives "a":1,"c":2.
    void add(const std::string& key, const std::string& value) {
        if (!value.empty()) {
            add(textOf(key) + ':' + value);
        }
    }

    std::string between(char opening, char closing) const { return text_.empty() ? "" : opening + text_ + closing; }

private:
    std::string text_;
};

std::string textOf(const JSONUtils& utils, const stage::Value& value) {
    // The types are compared exactly, so that no other number type slips into an overload by
    // conversion. Whatever is no scalar listed here goes to JSONStringFromValue, which writes
    // vectors and maps and gives the empty text for the rest.
    const auto write = [&]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, float>) {
            // The float is widened to a double on the way; seven significant digits hide the
            // difference, so 0.1f is written as 0.1 and not as 0.1000000015.
            return textOf(held, "{:.7g}");
        } else if constexpr (std::is_same_v<T, double>) {
            return textOf(held, "{:.16g}");
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            return textOf(held);
        } else {
            return utils.JSONStringFromValue(value);
        }
    };
    return std::visit(write, value.variant());
}

/// Of any boxed object but an array.
std::string textOf(const JSONUtils& utils, const stage::Object* object) {
    if (const auto* text = stage::unbox<std::string>(object)) {
        return textOf(*text);
    }
    if (const auto* number = stage::unbox<int>(object)) {
        return textOf(*number);
    }
    if (const auto* number = stage::unbox<float>(object)) {
        // Fixed notation, so 0.5 becomes 0.500000.
        return textOf(*number, "{:f}");
    }
    if (const auto* number = stage::unbox<double>(object)) {
        return textOf(*number, "{:f}");
    }
    if (const auto* truth = stage::unbox<bool>(object)) {
        return textOf(*truth);
    }
    // For an object that is no dictionary the cast gives null, which the writer turns into the
    // empty text.
    return utils.JSONStringFromParamsDictionary(dynamic_cast<const stage::BoxedDictionary*>(object));
}

} // namespace

std::string convert_string(const std::string& text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte == '"' || byte == '\\') {
            escaped += fmt::format("\\u{:04x}", byte);
        } else {
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}

std::string JSONUtils::JSONStringFromDictionary(const stage::ValueMap& entries) const {
    Items items;
    for (const auto& [key, value] : entries) {
        items.add(key, textOf(*this, value));
    }
    // Tells a map that was empty from the start, written as {}, from one whose entries were all
    // dropped, which gives the empty text.
    return entries.empty() ? "{}" : items.between('{', '}');
}

std::string JSONUtils::JSONStringFromArray(const stage::ValueVector& elements) const {
    Items items;
    for (const auto& element : elements) {
        items.add(textOf(*this, element));
    }
    return elements.empty() ? "[]" : items.between('[', ']');
}

std::string JSONUtils::JSONStringFromValue(const stage::Value& value) const {
    if (const auto* elements = value.as<stage::ValueVector>()) {
        return JSONStringFromArray(*elements);
    }
    if (const auto* entries = value.as<stage::ValueMap>()) {
        return JSONStringFromDictionary(*entries);
    }
    return {};
}

std::string JSONUtils::JSONStringFromParamsDictionary(const stage::BoxedDictionary* dictionary) const {
    if (!dictionary) {
        return {};
    }
    Items items;
    for (const auto& [key, object] : dictionary->value()) {
        // Arrays are picked out here because textOf does not know them. The array writer has no
        // such step, which is why arrays directly inside arrays are left out.
        const auto* array = dynamic_cast<const stage::BoxedArray*>(object.get());
        items.add(key, array ? JSONStringFromParamsArray(array) : textOf(*this, object.get()));
    }
    return items.between('{', '}');
}

std::string JSONUtils::JSONStringFromParamsArray(const stage::BoxedArray* array) const {
    if (!array) {
        return {};
    }
    Items items;
    for (const stage::Object* object : array->value()) {
        if (!object) {
            break;
        }
        items.add(textOf(*this, object));
    }
    return items.between('[', ']');
}
