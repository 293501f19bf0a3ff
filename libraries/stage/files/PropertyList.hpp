#pragma once

#include <optional>
#include <string_view>

#include "libraries/stage/base/Value.hpp"

namespace stage {

/// Reads an XML property list whose root is a dictionary, found through the search paths. It may hold `dict`, `array`,
/// `string`, `integer`, `real`, `true` and `false`. A missing or malformed file gives one line in the log and nothing.
std::optional<ValueMap> readPropertyList(std::string_view name);

} // namespace stage
