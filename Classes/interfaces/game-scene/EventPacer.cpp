/*
 * Looks at the head of the event queue once a frame and decides whether it may go out. Turns and
 * finishes wait for a countdown kept by event id, while other events leave at once in a run.
 * catchUp takes the other way through the queue: it ignores the countdowns and dispatches
 * everything but the turns.
 */
#include "Classes/interfaces/game-scene/EventPacer.hpp"

#include "engine/vesko/Events.hpp"

namespace vesko {
namespace {

using namespace std::chrono_literals;
using namespace engine::vesko;
using engine::core::EventPtr;

bool isTurn(const EventPtr& event) {
    return event->getId() == NewRoundEvent::Id || event->getId() == NextTurnEvent::Id;
}

bool isPaced(const EventPtr& event) {
    return isTurn(event) || event->getId() == FinishedEvent::Id;
}

} // namespace

void EventPacer::advance(engine::core::EventDispatcher& events, Duration elapsed) {
    const EventPtr& front = events.getNextEvent();
    if (!front) {
        return;
    }
    if (!isPaced(front)) {
        events.dispatchEvents(std::not_fn(isPaced));
        return;
    }

    Duration& countdown = eventCountdowns_[front->getId()];
    // Zero means that no countdown runs, so this call just starts one. With a delay of 100 ms and
    // frames of 40 ms, the next calls leave 60, 20 and 0, and the fourth call releases the event.
    // A delay of 0 falls through and releases at once.
    if (countdown == 0ms) {
        countdown = delayOf(front->getId());
        if (countdown > 0ms) {
            return;
        }
    }
    countdown = std::max(countdown - elapsed, 0ms);
    if (countdown == 0ms) {
        // A turn right behind a finished event leaves in the same run, without a wait of its own.
        events.dispatchEvents(isPaced);
    }
}

void EventPacer::catchUp(engine::core::EventDispatcher& events) {
    events.enumerateEvents([&](const EventPtr& event) {
        if (!isTurn(event)) {
            events.dispatchEvent(event);
        }
        return true;
    });
}

EventPacer::Duration EventPacer::delayOf(int eventId) const {
    switch (eventId) {
    case NewRoundEvent::Id: return waitingDuration_ / 2;
    case NextTurnEvent::Id: return waitingDuration_;
    default: return 100ms;
    }
}

} // namespace vesko
