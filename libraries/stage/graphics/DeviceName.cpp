/*
 * Releases a GL name at most once, and only while its context lasts. Each name remembers the
 * counter's value from its making; `forgetAll` raises the counter, so older names read as zero and
 * their destructors release nothing.
 */
#include "libraries/stage/graphics/DeviceName.hpp"

#include <utility>

namespace stage {
namespace {

/// Counts the contexts that have gone.
unsigned currentContext = 0;

} // namespace

DeviceName::DeviceName(unsigned name, Release release) : name_{name}, context_{currentContext}, release_{release} {}

DeviceName::DeviceName(DeviceName&& other) noexcept
    : name_{std::exchange(other.name_, 0)}, context_{other.context_}, release_{other.release_} {}

// The old name leaves in `other`, whose destructor releases it.
DeviceName& DeviceName::operator=(DeviceName other) noexcept {
    std::swap(name_, other.name_);
    std::swap(context_, other.context_);
    std::swap(release_, other.release_);
    return *this;
}

DeviceName::~DeviceName() {
    if (get() != 0) {
        release_(name_);
    }
}

unsigned DeviceName::get() const {
    return context_ == currentContext ? name_ : 0;
}

void DeviceName::forgetAll() {
    ++currentContext;
}

} // namespace stage
