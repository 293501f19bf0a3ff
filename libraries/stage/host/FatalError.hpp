#pragma once

#include <exception>

namespace stage {

/// Thrown where the program cannot go on, once the reason is in the log. `Application::run` then shuts down in order
/// and reports the failure.
class FatalError : public std::exception {
public:
    const char* what() const noexcept override { return "a fatal error; the log has the reason"; }
};

/// For what a loader gives, when the program cannot do without it. A loader that gives null has logged why.
template <class T>
T* required(T* loaded) {
    if (!loaded) {
        throw FatalError{};
    }
    return loaded;
}

} // namespace stage
