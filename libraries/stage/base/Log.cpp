#include "libraries/stage/base/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace stage {
namespace {

// Neither has a destructor to run, so other statics may log from theirs.
constinit std::mutex logMutex;
constinit const LogRedirect::Sink* activeSink = nullptr;

std::string_view nameOf(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Error: return "error";
    case LogLevel::Assertion: break;
    }
    return "assertion";
}

/// "show", from "virtual void jw::Dialog::show(int)".
std::string_view bareName(std::string_view signature) {
    constexpr std::string_view Unnamed = "(anonymous namespace)";
    if (const auto unnamed = signature.find(Unnamed); unnamed == signature.find('(') && unnamed != signature.npos) {
        signature.remove_prefix(unnamed + Unnamed.size());
    }
    signature = signature.substr(0, signature.find('('));
    return signature.substr(signature.find_last_of(": *&") + 1);
}

/// A compiler cache may hand the compiler a path from the build folder, which climbs to the root first.
std::string_view fromRoot(std::string_view file) {
    return file.substr(file.starts_with("../") ? file.find_first_not_of("./") : 0);
}

} // namespace

void log(LogLevel level, std::string_view line) {
    // Lines quote files and servers, which must not be able to forge a line or steer the terminal.
    std::string plain{line};
    std::ranges::replace_if(
        plain, [](unsigned char byte) { return byte < ' '; }, ' ');

    const std::scoped_lock lock{logMutex};
    if (activeSink) {
        (*activeSink)(level, plain);
    } else {
        std::fputs(fmt::format("{}: {}\n", nameOf(level), plain).c_str(), stderr);
    }
}

bool check(bool condition, std::source_location where) {
    if (!condition) {
        log(LogLevel::Assertion, fmt::format("{} function:{} line:{}", fromRoot(where.file_name()),
                                             bareName(where.function_name()), where.line()));
    }
    return condition;
}

LogRedirect::LogRedirect(Sink sink) : sink_{std::move(sink)} {
    const std::scoped_lock lock{logMutex};
    previous_ = std::exchange(activeSink, &sink_);
}

LogRedirect::~LogRedirect() {
    const std::scoped_lock lock{logMutex};
    activeSink = previous_;
}

} // namespace stage
