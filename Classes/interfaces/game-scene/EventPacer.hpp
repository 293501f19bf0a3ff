#pragma once

#include <chrono>
#include <unordered_map>

#include "engine/core/EventDispatcher.hpp"

namespace vesko {

/// Releases the rules' events at a pace that the eye can follow. A move shows at once; the turn after it, and the news
/// that a seat has finished, are held back.
class EventPacer {
public:
    using Duration = std::chrono::milliseconds;

    /// How long a seat's turn is held back. The lead of a round waits half as long.
    void setWaitingDuration(Duration duration) { waitingDuration_ = duration; }

    /// Releases what is due in a frame: a run of the events that are held back, or a run of the others.
    void advance(engine::core::EventDispatcher& events, Duration elapsed);

    /// Releases all that has happened already, and drops the events that ask for a move.
    static void catchUp(engine::core::EventDispatcher& events);

private:
    Duration delayOf(int eventId) const;

    Duration waitingDuration_{};
    /// By event id; 0 while none runs.
    std::unordered_map<int, Duration> eventCountdowns_;
};

} // namespace vesko
