#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stage {

/// A few texts by short keys, each in a file of its own under the writable path.
class KeyValueStore {
public:
    static std::optional<std::string> value(std::string_view key);
    static void setValue(std::string_view key, std::string_view text);
    static void remove(std::string_view key);
};

} // namespace stage
