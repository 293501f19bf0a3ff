#pragma once

#include <random>

namespace mcts {

/// A random engine seeded by the system. That opens a device, so code that draws often keeps one for each thread.
template <class Engine>
Engine makeSeededEngine() {
    return Engine{std::random_device{"/dev/urandom"}()};
}

} // namespace mcts
