#pragma once

#include <cstddef>

namespace bench {

/// What a thread has asked of `operator new`. Subtract two readings to measure the code between them.
struct Allocations {
    std::size_t count = 0;
    std::size_t bytes = 0;

    /// The calling thread's totals so far.
    static Allocations now();

    friend Allocations operator-(Allocations a, Allocations b) { return {a.count - b.count, a.bytes - b.bytes}; }
};

} // namespace bench
