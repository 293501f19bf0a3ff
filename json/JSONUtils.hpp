#pragma once

#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "libraries/stage/base/Boxed.hpp"
#include "libraries/stage/base/Value.hpp"

/// Converts between JSON text, RapidJSON's values and the stage's. Nothing here throws or logs.
class JSONUtils {
public:
    /// Arrays and objects nested deeper than this are a parse error: every walk over a document is recursive.
    static constexpr int MaxDepth = 256;

    static JSONUtils* gI();
    static void destroyInstance();

    /// Parses strict JSON, up to the text's first zero byte. On an error `document` stays as it was.
    bool parseJSONFromString(rapidjson::Document& document, const std::string& text) const;
    /// A vector or a map; null for any other root and for a parse error.
    stage::Value valueFromString(const std::string& text) const;
    /// Compact text; empty for null.
    std::string stringFromJSON(const rapidjson::Value& value) const;

    // All or nothing: one element of another kind gives the empty vector. A literal such as 2 is not a double.
    std::vector<int> vectorIntFromJSON(const rapidjson::Value& value) const;
    std::vector<double> vectorDoubleFromJSON(const rapidjson::Value& value) const;
    std::vector<bool> vectorBoolFromJSON(const rapidjson::Value& value) const;

    // The writers leave out what they have no text for: nulls, bytes, unsigned integers, maps with integer keys and
    // numbers that are not finite. A container of nothing else gives the empty text, and is left out in its turn.
    std::string JSONStringFromDictionary(const stage::ValueMap& entries) const;
    std::string JSONStringFromArray(const stage::ValueVector& elements) const;
    /// Empty for anything but a vector or a map.
    std::string JSONStringFromValue(const stage::Value& value) const;

    // Fractions get six decimals here, and an empty container gives the empty text.
    std::string JSONStringFromParamsDictionary(const stage::BoxedDictionary* dictionary) const;
    /// Stops at the first null element, and leaves out nested arrays.
    std::string JSONStringFromParamsArray(const stage::BoxedArray* array) const;

    /// Writes nothing: a reply may hold what does not belong in a log.
    void logValue(const stage::ValueMap&) const {}
};

/// Escapes control characters, quotation marks and backslashes, all in the form `\u0022`.
std::string convert_string(const std::string& text);
