#pragma once

#include <memory>
#include <type_traits>

#include "engine/vesko/Events.hpp"

namespace engine::vesko {

/// Lets one body of rules serve both the table, which hears events, and the search, for which they compile to nothing.
template <bool WithEvents>
struct StateEventPusher {
    /// Appends an event with the payload. Only `PointsChangedEvent` carries the state as well.
    template <class Event>
    static void push(EventList* events, const State& state, const auto&... payload) {
        if constexpr (WithEvents && std::is_same_v<Event, PointsChangedEvent>) {
            events->push_back(std::make_unique<Event>(payload..., state));
        } else if constexpr (WithEvents) {
            events->push_back(std::make_unique<Event>(payload...));
        }
    }

    /// The list to hand to an operation that appends only when it is given one.
    static EventList* list(EventList* events) { return WithEvents ? events : nullptr; }
};

} // namespace engine::vesko
