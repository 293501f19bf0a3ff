#pragma once

#include "engine/vesko/ControllerListener.hpp"

namespace engine::vesko {
class VeskoController;
}

namespace vesko {

/// A piece of the table that follows the rules: the scene, the match driver, a seat or the played cards.
class TableListener : public engine::vesko::ControllerListener {
public:
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }

protected:
    using State = engine::vesko::State;

    /// Do not keep it: each table has its own.
    static engine::vesko::VeskoController& controller();
    /// May be ahead of the events that have been shown. Throws before the first deal.
    static const State& currentState();

    /// `registerEvents` sets it, once it has added the listeners.
    bool registered_ = false;
};

} // namespace vesko
