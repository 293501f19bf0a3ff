#pragma once

namespace stage {

/// Owns the name of something in the GL context.
///
/// A static may keep a sprite beyond the end of the view. A name therefore knows the context that it was made in,
/// and is empty once that context has gone.
class DeviceName {
public:
    using Release = void (*)(unsigned name);

    DeviceName() = default;
    DeviceName(unsigned name, Release release);
    DeviceName(DeviceName&& other) noexcept;
    DeviceName& operator=(DeviceName other) noexcept;
    ~DeviceName();

    /// Zero, which GL takes for nothing, when empty.
    unsigned get() const;
    explicit operator bool() const { return get() != 0; }

    /// Empties every name. The view calls it as its context goes.
    static void forgetAll();

private:
    unsigned name_ = 0;
    unsigned context_ = 0;
    Release release_ = nullptr;
};

} // namespace stage
