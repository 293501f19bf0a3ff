#include "desktop/MemoryReturn.hpp"

#include <malloc.h>

namespace desktop {

void returnFreedMemory() {
    // Blocks from this size up are mapped on their own; free space above it at an arena's end goes back. An allocator
    // that stands in for the system's, such as a sanitizer's, refuses both and keeps its own ways.
    constexpr int threshold = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, threshold);
    mallopt(M_TRIM_THRESHOLD, threshold);
}

} // namespace desktop
