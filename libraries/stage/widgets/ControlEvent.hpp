#pragma once

namespace stage {

/// What a control tells its handlers.
enum class ControlEvent {
    Pressed,      ///< A touch began on it.
    Clicked,      ///< The touch ended on it.
    Abandoned,    ///< The touch ended elsewhere, or was cancelled.
    ValueChanged, ///< A switch was thrown.
};

} // namespace stage
