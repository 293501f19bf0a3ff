#pragma once

#include <iosfwd>

namespace mcts {

/// A move of the game that is searched.
class ActionProtocol {
public:
    virtual ~ActionProtocol() = default;

    /// Writes the move for a person to read.
    virtual void dump(std::ostream& stream) const = 0;
};

} // namespace mcts
