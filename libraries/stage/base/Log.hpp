#pragma once

#include <functional>
#include <source_location>
#include <string_view>

#include <fmt/core.h>

namespace stage {

enum class LogLevel {
    Debug,     ///< Of use only to a developer.
    Info,      ///< Worth knowing, and nothing is wrong with the program.
    Error,     ///< Something outside the program failed: a file, a device, the network.
    Assertion, ///< The program was used in a way that it must not be.
};

/// Writes one line to the log, from any thread.
void log(LogLevel level, std::string_view line);

template <class... Arguments>
void logDebug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    log(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

template <class... Arguments>
void logInfo(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

template <class... Arguments>
void logError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

/// Writes the assertion line, with the caller's file, function and line, when `condition` is false.
/// Execution goes on, so the condition is handed back for the caller to branch on.
bool check(bool condition, std::source_location where = std::source_location::current());

/// Takes the log's lines in place of standard error for as long as it lives. Calls to `sink` never overlap.
class LogRedirect {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogRedirect(Sink sink);
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;
    ~LogRedirect();

private:
    Sink sink_;
    const Sink* previous_;
};

} // namespace stage
