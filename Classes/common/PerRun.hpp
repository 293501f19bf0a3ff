#pragma once

#include "libraries/stage/scene/Director.hpp"

namespace vesko {

/// For a static inside a function: a value that outlasts the screens, and begins anew when the game is started again
/// in the same process.
template <class T>
struct PerRun {
    PerRun() {
        stage::Director::instance().atShutDown([this] { value = {}; });
    }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T value{};
};

} // namespace vesko
