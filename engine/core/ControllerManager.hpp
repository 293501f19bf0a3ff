#pragma once

#include <array>
#include <memory>

#include "engine/core/CardPlayerProtocol.hpp"
#include "engine/core/ControllerProtocol.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Scheduler.hpp"

namespace engine::core {

/// Where the rules and the table find each other. It may be made on any thread, and is used on the main one only.
class ControllerManager {
public:
    using Player = detail::CardPlayerProtocolBase;

    static ControllerManager* getInstance();

    ~ControllerManager();

    /// Empty between two visits to the table.
    const std::unique_ptr<ControllerProtocol>& getController() const { return controller_; }
    /// The controller held before is destroyed once the new one is in place.
    void setController(std::unique_ptr<ControllerProtocol> controller);
    void resetController();

    const std::unique_ptr<EventDispatcher>& getEventDispatcher() const { return eventDispatcher_; }
    const std::unique_ptr<Scheduler>& getScheduler() const { return scheduler_; }

    // The seats that are on the screen, which are not owned. A seat above 5 throws `std::out_of_range`.
    Player* getPlayer(unsigned seat) const;
    void setPlayer(unsigned seat, Player* player);
    /// Empties the slot, whoever is in it.
    void resetPlayer(unsigned seat, Player* player);

private:
    ControllerManager() = default;

    std::unique_ptr<ControllerProtocol> controller_;
    std::unique_ptr<EventDispatcher> eventDispatcher_ = std::make_unique<EventDispatcher>();
    std::unique_ptr<Scheduler> scheduler_ = std::make_unique<Scheduler>();
    std::array<Player*, PlayerCount> players_{};
};

/// The base of everything that listens to the rules.
class ControllerListenerProtocol {
public:
    virtual ~ControllerListenerProtocol() = default;

    ControllerManager* getControllerManager() const { return ControllerManager::getInstance(); }
};

} // namespace engine::core
