/*
 * Replaces the global operator new and delete with malloc and free, and counts the requests.
 */
#include "benchmarks/Allocations.hpp"

#include <cstdlib>
#include <new>

namespace {
// One per thread, so counting needs no lock.
thread_local bench::Allocations totals;
}

bench::Allocations bench::Allocations::now() {
    return totals;
}

void* operator new(std::size_t size) {
    // Counted before the allocation, so failed requests are included.
    ++totals.count;
    totals.bytes += size;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
