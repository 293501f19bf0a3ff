#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "libraries/stage/base/Value.hpp"

namespace stage {

/// Hears what a plug-in reports of itself, on whatever thread the plug-in likes.
using ResultListener = std::function<void(int code, const std::string& message)>;

/// The host's side of a plug-in.
class HostPlugin {
public:
    /// Makes the plug-in, which may call `report` from any thread until its destructor returns.
    using Factory = std::function<std::unique_ptr<HostPlugin>(ResultListener report)>;

    virtual ~HostPlugin() = default;

    /// `argument` is null for a call without parameters, the parameter itself for a call with one, and otherwise a map
    /// of them under "Param1", "Param2" and so on. A method without a result gives null.
    virtual Value call(std::string_view method, const Value& argument) = 0;
};

/// The game's side of a plug-in: calls its methods by name, on the main thread, and passes on its results.
class Plugin {
public:
    explicit Plugin(const HostPlugin::Factory& factory);

    Value call(std::string_view method, ValueVector parameters = {});

    /// Replaces the one listener.
    void setResultListener(ResultListener listener);

private:
    void report(int code, const std::string& message);

    std::mutex mutex_;
    ResultListener listener_;
    /// Last, so that it has stopped reporting when the listener goes.
    std::unique_ptr<HostPlugin> host_;
};

} // namespace stage
