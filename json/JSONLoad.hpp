#pragma once

#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "libraries/stage/base/Value.hpp"

/// Typed readers of the members of a JSON object. None fails: a member that is missing or of another kind gives zero,
/// false or nothing. Of members that share a name the first counts, and a text ends at its first zero byte.
namespace JSONLoad {

/// A 32-bit integer, or the leading number of a text.
int loadInt(const rapidjson::Value& value, const char* name);
double loadFloat(const rapidjson::Value& value, const char* name);
std::string loadString(const rapidjson::Value& value, const char* name);
bool loadBool(const rapidjson::Value& value, const char* name);

// The elements of one kind; the others are skipped. "Float" takes doubles and 32-bit integers.
stage::ValueVector loadArray_Int(const rapidjson::Value& value, const char* name);
stage::ValueVector loadArray_Float(const rapidjson::Value& value, const char* name);
stage::ValueVector loadArray_String(const rapidjson::Value& value, const char* name);
stage::ValueVector loadArray_Bool(const rapidjson::Value& value, const char* name);
std::vector<int> loadArrayInt(const rapidjson::Value& value, const char* name);
std::vector<float> loadArrayFloat(const rapidjson::Value& value, const char* name);
std::vector<std::string> loadArrayString(const rapidjson::Value& value, const char* name);
std::vector<bool> loadArrayBool(const rapidjson::Value& value, const char* name);

stage::ValueVector loadArray(const rapidjson::Value& value, const char* name);
stage::ValueMap loadDictionary(const rapidjson::Value& value, const char* name);

// Convert a whole tree. Nulls are left out, and a number that is no 32-bit integer becomes a double.
stage::ValueVector toArray(const rapidjson::Value& value);
stage::ValueMap toDictionary(const rapidjson::Value& value);

} // namespace JSONLoad
