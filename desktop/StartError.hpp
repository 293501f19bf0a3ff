#pragma once

#include <stdexcept>
#include <string>

namespace desktop {

enum class ExitCode {
    Success = 0,
    /// The machine does not let the game run.
    Failure = 1,
    /// The options or the settings are wrong.
    Usage = 2,
};

/// Why the game does not start, in one line for the player.
class StartError : public std::runtime_error {
public:
    StartError(ExitCode code, const std::string& line) : runtime_error{line}, code_{code} {}

    ExitCode code() const { return code_; }

private:
    ExitCode code_;
};

} // namespace desktop
