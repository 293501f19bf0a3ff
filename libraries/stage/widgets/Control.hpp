#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "libraries/stage/widgets/ControlEvent.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace stage {

/// A widget with any number of handlers for each of its events.
class Control : public Widget {
public:
    using Handler = std::function<void(Object* sender, ControlEvent event)>;

    void addHandler(ControlEvent event, Handler handler) { handlers_.emplace_back(event, std::move(handler)); }

protected:
    bool init() override;
    void reportTouch(TouchPhase phase) override;
    void send(ControlEvent event);

private:
    std::vector<std::pair<ControlEvent, Handler>> handlers_;
};

} // namespace stage
