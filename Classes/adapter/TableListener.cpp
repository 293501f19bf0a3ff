/*
 * Looks up the current controller and its state afresh on each call, and clears a listener's
 * subscriptions together with its registered flag.
 */
#include "Classes/adapter/TableListener.hpp"

#include "engine/vesko/VeskoController.hpp"

namespace vesko {

void TableListener::unregisterEvents() {
    getListenerList().clear();
    registered_ = false;
}

engine::vesko::VeskoController& TableListener::controller() {
    return engine::vesko::VeskoController::current();
}

const TableListener::State& TableListener::currentState() {
    return engine::vesko::requireState(controller().getCurrentState());
}

} // namespace vesko
