#pragma once

#include <utility>

namespace engine::core {

/// Raises a flag for a scope and then puts back what it was, also when a callback throws.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_{flag}, before_{std::exchange(flag, true)} {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag_ = before_; }

private:
    bool& flag_;
    bool before_;
};

} // namespace engine::core
