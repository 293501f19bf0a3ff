#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "libraries/stage/host/Plugin.hpp"

namespace morvanti {

using StringMap = std::map<std::string, std::string>;

namespace detail {

inline stage::Value toParameter(int number) {
    return number;
}

inline stage::Value toParameter(const std::string& text) {
    return text;
}

inline stage::Value toParameter(const StringMap& entries) {
    return stage::ValueMap(entries.begin(), entries.end());
}

/// Calls a method of the plug-in, for a `Result` of `void`, `int` or `bool`. Without a plug-in it gives 0 or false.
template <class Result = void, class... Arguments>
Result callFunction(stage::Plugin* plugin, std::string_view method, const Arguments&... arguments) {
    const stage::Value result = plugin ? plugin->call(method, {toParameter(arguments)...}) : stage::Value{};
    if constexpr (std::same_as<Result, int>) {
        return result.toInt();
    } else if constexpr (std::same_as<Result, bool>) {
        return result.toBool();
    } else {
        static_assert(std::same_as<Result, void>);
    }
}

} // namespace detail
} // namespace morvanti
