/*
 * Reads typed values out of a RapidJSON tree in two steps: member looks a value up by name, with a
 * shared null standing in for what is missing, and a converter or select turns it into the wanted
 * type. The public loaders only pair the two. Whole trees go through toArray and toDictionary,
 * which reach each other by way of convertLike until they come to scalars, so the recursion is as
 * deep as the document.
 */
#include "json/JSONLoad.hpp"

#include <functional>
#include <map>
#include <string_view>

#include <rapidjson/document.h>

namespace JSONLoad {
namespace {

using Json = rapidjson::Value;

// Static, so that the reference handed out outlives the call. Null passes none of the kind tests
// below, so each converter gives its zero or empty result for it.
const Json& missing() {
    static const Json null;
    return null;
}

const Json& member(const Json& object, const char* name) {
    if (!object.IsObject()) {
        return missing();
    }
    // FindMember may be asked of objects only, hence the test above. It gives the first of several
    // members with the same name.
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? missing() : found->value;
}

// Only literals that are 32-bit integers count as numbers here: 2.0 and 3000000000 both give 0.
int toInt(const Json& value) {
    if (value.IsString()) {
        return stage::Value{value.GetString()}.toInt();
    }
    return value.IsInt() ? value.GetInt() : 0;
}

// Takes integers of any width, but no texts, unlike toInt: a quoted "1.5" gives 0.
double toDouble(const Json& value) {
    return value.IsNumber() ? value.GetDouble() : 0;
}

std::string toString(const Json& value) {
    return value.IsString() ? value.GetString() : "";
}

/// Reads `value` as the kind that `model` is of.
stage::Value convertLike(const Json& model, const Json& value) {
    // The two arguments differ only for names that occur twice in an object: for {"a":"12","a":5}
    // the model is 5 and the value "12", so the entry becomes the integer 12.
    switch (model.GetType()) {
    case rapidjson::kObjectType: return toDictionary(value);
    case rapidjson::kArrayType: return toArray(value);
    case rapidjson::kStringType: return toString(value);
    case rapidjson::kNumberType: return model.IsInt() ? stage::Value{toInt(value)} : stage::Value{toDouble(value)};
    // Only true and false get here, as both callers leave out null models.
    default: return value.IsTrue();
    }
}

/// The elements of `array` that pass `test`, each through `convert`.
template <class T, class Test, class Convert>
std::vector<T> select(const Json& array, Test test, Convert convert) {
    std::vector<T> selected;
    if (array.IsArray()) {
        for (const Json& element : array.GetArray()) {
            // std::invoke lets a test or converter be a free function as well as a member function
            // of the RapidJSON value. The cast below narrows doubles for loadArrayFloat.
            if (std::invoke(test, element)) {
                selected.push_back(static_cast<T>(std::invoke(convert, element)));
            }
        }
    }
    return selected;
}

bool isFloat(const Json& value) {
    return value.IsDouble() || value.IsInt();
}

} // namespace

int loadInt(const Json& value, const char* name) {
    return toInt(member(value, name));
}

double loadFloat(const Json& value, const char* name) {
    return toDouble(member(value, name));
}

std::string loadString(const Json& value, const char* name) {
    return toString(member(value, name));
}

bool loadBool(const Json& value, const char* name) {
    return member(value, name).IsTrue();
}

stage::ValueVector loadArray_Int(const Json& value, const char* name) {
    return select<stage::Value>(member(value, name), &Json::IsInt, toInt);
}

stage::ValueVector loadArray_Float(const Json& value, const char* name) {
    return select<stage::Value>(member(value, name), isFloat, toDouble);
}

stage::ValueVector loadArray_String(const Json& value, const char* name) {
    return select<stage::Value>(member(value, name), &Json::IsString, toString);
}

stage::ValueVector loadArray_Bool(const Json& value, const char* name) {
    return select<stage::Value>(member(value, name), &Json::IsBool, &Json::IsTrue);
}

std::vector<int> loadArrayInt(const Json& value, const char* name) {
    return select<int>(member(value, name), &Json::IsInt, toInt);
}

std::vector<float> loadArrayFloat(const Json& value, const char* name) {
    return select<float>(member(value, name), isFloat, toDouble);
}

std::vector<std::string> loadArrayString(const Json& value, const char* name) {
    return select<std::string>(member(value, name), &Json::IsString, toString);
}

std::vector<bool> loadArrayBool(const Json& value, const char* name) {
    return select<bool>(member(value, name), &Json::IsBool, &Json::IsTrue);
}

stage::ValueVector loadArray(const Json& value, const char* name) {
    return toArray(member(value, name));
}

stage::ValueMap loadDictionary(const Json& value, const char* name) {
    return toDictionary(member(value, name));
}

stage::ValueVector toArray(const Json& value) {
    // Leaving out nulls moves later elements up: [1,null,2] gives two elements.
    return select<stage::Value>(value, std::not_fn(&Json::IsNull),
                                [](const Json& element) { return convertLike(element, element); });
}

stage::ValueMap toDictionary(const Json& value) {
    if (!value.IsObject()) {
        return {};
    }
    // Of members that share a name, the first gives the value and the last its kind. They are paired off before any
    // is converted: converting the first once for each of them would double the work with every level of nesting.
    std::map<std::string_view, const Json*> values;
    // The last kind that is not null counts, so {"a":1,"a":null} keeps 1, while {"a":null,"a":5}
    // gives 0: the null is the value and 5 the kind. The views point into the document, which
    // outlives both maps.
    std::map<std::string_view, const Json*> models;
    for (const auto& each : value.GetObject()) {
        values.try_emplace({each.name.GetString(), each.name.GetStringLength()}, &each.value);
        if (!each.value.IsNull()) {
            models[each.name.GetString()] = &each.value;
        }
    }
    stage::ValueMap entries;
    for (const auto& [name, model] : models) {
        const auto first = values.find(name);
        entries.emplace(name, convertLike(*model, first == values.end() ? missing() : *first->second));
    }
    return entries;
}

} // namespace JSONLoad
