#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace stage {

/// The host's static methods, called by class and name. Each takes nothing and gives a text.
class HostBridge {
public:
    using Method = std::function<std::string()>;

    static HostBridge& instance();

    /// For the host: answers the method from now on.
    void define(std::string_view className, std::string_view method, Method answer);

    /// Nothing when the host has no such class or method.
    std::optional<std::string> call(std::string_view className, std::string_view method) const;

private:
    using Name = std::pair<std::string, std::string>;

    std::map<Name, Method> methods_;
};

} // namespace stage
