/*
 * Parses text into RapidJSON documents by way of GuardedBuilder, and passes the root on to
 * JSONLoad where stage values are wanted. The object holds no state; gI makes the one shared
 * instance on first use.
 */
#include "json/JSONUtils.hpp"

#include <memory>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "json/GuardedBuilder.hpp"
#include "json/JSONLoad.hpp"

namespace {

constinit std::unique_ptr<JSONUtils> instance;

template <class T>
std::vector<T> allElements(const rapidjson::Value& array) {
    if (!array.IsArray()) {
        return {};
    }
    std::vector<T> elements;
    for (const auto& element : array.GetArray()) {
        // Is and Get go by the exact kind, so [1,2.5] gives nothing as integers, and nothing as
        // doubles either.
        if (!element.Is<T>()) {
            return {};
        }
        elements.push_back(element.Get<T>());
    }
    return elements;
}

} // namespace

JSONUtils* JSONUtils::gI() {
    if (!instance) {
        instance = std::make_unique<JSONUtils>();
    }
    return instance.get();
}

// Pointers that gI gave out earlier dangle after this; the next gI makes a new instance.
void JSONUtils::destroyInstance() {
    instance.reset();
}

bool JSONUtils::parseJSONFromString(rapidjson::Document& document, const std::string& text) const {
    bool parsed = false;
    auto parse = [&](rapidjson::Document& target) {
        rapidjson::StringStream input{text.c_str()};
        GuardedBuilder builder{target, MaxDepth};
        // The flag sends each number to the builder's RawNumber as text, so the reader never
        // computes its value.
        parsed = !rapidjson::Reader{}.Parse<rapidjson::kParseNumbersAsStringsFlag>(input, builder).IsError();
        return parsed;
    };
    // Populate takes over the built root only if the callback returns true, which is what leaves
    // the document untouched after an error.
    document.Populate(parse);
    return parsed;
}

stage::Value JSONUtils::valueFromString(const std::string& text) const {
    rapidjson::Document document;
    // The result can be ignored: after an error the new document is still null and falls through
    // to the last return.
    parseJSONFromString(document, text);
    if (document.IsArray()) {
        return JSONLoad::toArray(document);
    }
    if (document.IsObject()) {
        return JSONLoad::toDictionary(document);
    }
    return {};
}

std::string JSONUtils::stringFromJSON(const rapidjson::Value& value) const {
    if (value.IsNull()) {
        return {};
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer{buffer};
    value.Accept(writer);
    return buffer.GetString();
}

std::vector<int> JSONUtils::vectorIntFromJSON(const rapidjson::Value& value) const {
    return allElements<int>(value);
}

std::vector<double> JSONUtils::vectorDoubleFromJSON(const rapidjson::Value& value) const {
    return allElements<double>(value);
}

std::vector<bool> JSONUtils::vectorBoolFromJSON(const rapidjson::Value& value) const {
    return allElements<bool>(value);
}
