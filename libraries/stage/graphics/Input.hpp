#pragma once

#include <string>
#include <variant>

#include "libraries/stage/base/Geometry.hpp"

namespace stage {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The left mouse button or the first finger. Every `Began` is followed by one `Ended` or `Cancelled`.
struct TouchInput {
    TouchPhase phase;
    /// In points. A touch begins on the picture, but may be dragged off it.
    Point location;

    bool operator==(const TouchInput&) const = default;
};

/// `Back` is Escape on a keyboard; the others edit text.
enum class Key { Back, Enter, Backspace };

/// A key went down or came up. `Backspace` goes down again and again while it is held.
struct KeyInput {
    Key key;
    bool pressed;

    bool operator==(const KeyInput&) const = default;
};

/// UTF-8 that was typed while the view took text.
struct TextInput {
    std::string text;

    bool operator==(const TextInput&) const = default;
};

enum class WindowInput {
    Background, ///< The window was minimised.
    Foreground, ///< It is back. Comes only after `Background`.
    Quit,       ///< It was closed.
};

using InputEvent = std::variant<TouchInput, KeyInput, TextInput, WindowInput>;

} // namespace stage
