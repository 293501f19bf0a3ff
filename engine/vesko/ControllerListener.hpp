#pragma once

#include "engine/core/ControllerManager.hpp"
#include "engine/core/StateListenerList.hpp"
#include "engine/vesko/Events.hpp"

namespace engine::vesko {

/// A component of the table that hears the rules' events. Its listeners go with it.
class ControllerListener : public core::ControllerListenerProtocol {
public:
    /// Adds the component's listeners to its list.
    virtual void registerEvents() = 0;
    virtual bool isRegistered() const = 0;
    /// Clears the list.
    virtual void unregisterEvents() = 0;

protected:
    core::StateListenerList& getListenerList() { return listenerList_; }

private:
    core::StateListenerList listenerList_;
};

} // namespace engine::vesko
