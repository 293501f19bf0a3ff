/*
 * Keeps the one current controller, which it owns, and the player at each seat. Access by seat
 * goes through a range check, so a bad seat throws instead of reaching past the table.
 */
#include "engine/core/ControllerManager.hpp"

#include <stdexcept>
#include <utility>

namespace engine::core {

namespace {

unsigned checked(unsigned seat) {
    if (seat >= PlayerCount) {
        throw std::out_of_range{"array::at"};
    }
    return seat;
}

} // namespace

ControllerManager* ControllerManager::getInstance() {
    // Built on the first call and destroyed at program exit.
    static ControllerManager instance;
    return &instance;
}

ControllerManager::~ControllerManager() {
    // First, because the controller's destructor still uses the scheduler and the dispatcher.
    resetController();
}

void ControllerManager::setController(std::unique_ptr<ControllerProtocol> controller) {
    // The new controller already exists when the old one is destroyed, so the two overlap briefly.
    controller_ = std::move(controller);
}

void ControllerManager::resetController() {
    controller_.reset();
}

ControllerManager::Player* ControllerManager::getPlayer(unsigned seat) const {
    return players_[checked(seat)];
}

void ControllerManager::setPlayer(unsigned seat, Player* player) {
    players_[checked(seat)] = player;
}

// The seat alone decides what is cleared.
void ControllerManager::resetPlayer(unsigned seat, Player*) {
    setPlayer(seat, nullptr);
}

} // namespace engine::core
