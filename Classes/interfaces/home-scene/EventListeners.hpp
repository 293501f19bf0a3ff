#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "libraries/stage/scene/Director.hpp"

namespace vesko {

/// The custom events that a screen hears from its entry to its exit, also while a dialog pauses it.
class EventListeners {
public:
    void add(std::string_view event, stage::CustomListener::Handler handler) {
        listeners_.emplace_back(stage::Director::instance().events().addCustomListener(event, std::move(handler)));
    }

    void removeAll() {
        for (stage::Listener* listener : std::exchange(listeners_, {})) {
            stage::Director::instance().events().removeListener(listener);
        }
    }

private:
    std::vector<stage::Ref<stage::Listener>> listeners_;
};

} // namespace vesko
