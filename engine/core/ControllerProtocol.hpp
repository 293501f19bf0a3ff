#pragma once

namespace engine::core {

/// A game's controller as the manager owns it. Its users know which game they play, and cast to that game's.
class ControllerProtocol {
public:
    virtual ~ControllerProtocol() = default;
};

} // namespace engine::core
