/*
 * Turns the phases of a touch into control events and calls the handlers registered for each, in
 * the order they were added.
 */
#include "libraries/stage/widgets/Control.hpp"

namespace stage {

bool Control::init() {
    setTouchEnabled(true);
    return Widget::init();
}

void Control::reportTouch(TouchPhase phase) {
    Widget::reportTouch(phase);
    switch (phase) {
    case TouchPhase::Began: send(ControlEvent::Pressed); break;
    case TouchPhase::Moved: break;
    case TouchPhase::Ended: send(ControlEvent::Clicked); break;
    case TouchPhase::Cancelled: send(ControlEvent::Abandoned); break;
    }
}

void Control::send(ControlEvent event) {
    // A handler may add handlers, or drop the control.
    const Ref<Control> self{this};
    // A handler added during the loop is missing from this copy, so it first runs at a later send.
    for (const auto& [wanted, handler] : std::vector{handlers_}) {
        if (wanted == event) {
            handler(this, event);
        }
    }
}

} // namespace stage
