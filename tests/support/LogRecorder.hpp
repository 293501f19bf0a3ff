#pragma once

#include <string>
#include <utility>
#include <vector>

#include "libraries/stage/base/Log.hpp"

namespace support {

/// Keeps the log's lines, all but those for debugging, for as long as it lives.
class LogRecorder {
public:
    const std::vector<std::string>& lines() const { return lines_; }
    /// The lines since the last call.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
    stage::LogRedirect redirect_{[this](stage::LogLevel level, std::string_view line) {
        if (level != stage::LogLevel::Debug) {
            lines_.emplace_back(line);
        }
    }};
};

} // namespace support
