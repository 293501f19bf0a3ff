// The half of the view that turns SDL's events into ours.

#include <utility>

#include <SDL.h>

#include "libraries/stage/graphics/View.hpp"

namespace stage {
namespace {

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
    }
}

std::optional<InputEvent> keyInput(const SDL_KeyboardEvent& event) {
    const auto key = keyOf(event.keysym.sym);
    // Holding a key down reports it once, except for backspace, which goes on deleting.
    if (!key || (event.repeat && key != Key::Backspace)) {
        return std::nullopt;
    }
    return KeyInput{*key, event.type == SDL_KEYDOWN};
}

} // namespace

void View::setTakesText(bool takes) {
    if (takes) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Events that mean nothing to the game are used up on the way, such as the user event that `wake`
// pushes, so an empty result means that the queue has run dry.
std::optional<InputEvent> View::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto input = translate(event)) {
            return input;
        }
    }
    return std::nullopt;
}

std::optional<InputEvent> View::translate(const SDL_Event& event) {
    // SDL reports the first finger as the left button too.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                     locate(event.button.x, event.button.y));
    case SDL_MOUSEMOTION: return touch(TouchPhase::Moved, locate(event.motion.x, event.motion.y));
    case SDL_KEYDOWN:
    case SDL_KEYUP: return keyInput(event.key);
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    case SDL_WINDOWEVENT: return windowChanged(event.window.event);
    case SDL_QUIT: return WindowInput::Quit;
    default: return std::nullopt;
    }
}

std::optional<InputEvent> View::windowChanged(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: measure(); break;
    // Without a touch in progress `touch` drops this, so the stand-by point never gets out.
    case SDL_WINDOWEVENT_FOCUS_LOST: return touch(TouchPhase::Cancelled, touch_.value_or(Point{}));
    case SDL_WINDOWEVENT_MINIMIZED:
        // The flag lets one Background through until the window is restored or maximised, and a
        // Foreground only after a Background.
        if (!std::exchange(minimised_, true)) {
            return WindowInput::Background;
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        measure();
        if (std::exchange(minimised_, false)) {
            return WindowInput::Foreground;
        }
        break;
    default: break;
    }
    return std::nullopt;
}

Point View::locate(int x, int y) const {
    const Point middleOfUnit = Point{float(x), float(y)} + Middle;
    // Flips y and leaves out the bars. At density 2 in a window 1440 pixels high, a spot 100 units
    // down lies 1240 pixels up, less the viewport's origin.
    const Point pixel = Point{middleOfUnit.x * density_, windowHeight_ - middleOfUnit.y * density_} - viewport_.origin;
    // The share of the picture's pixels becomes the same share of its points; a spot on the bars
    // falls outside `size`.
    return size().at({pixel.x / viewport_.size.width, pixel.y / viewport_.size.height});
}

std::optional<InputEvent> View::touch(TouchPhase phase, Point location) {
    // A touch must begin inside the picture while no other is in progress. Later phases count only
    // during a touch, wherever they are, so plain hovering is dropped but a release over the bars
    // still ends the touch.
    const bool counts = phase == TouchPhase::Began ? !touch_ && Rect{{}, size()}.contains(location) : bool{touch_};
    if (!counts) {
        return std::nullopt;
    }
    const bool stillDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    touch_ = stillDown ? std::optional{location} : std::nullopt;
    return TouchInput{phase, location};
}

} // namespace stage
