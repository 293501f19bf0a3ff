#pragma once

namespace engine::core {

/// Makes the state at the start of a deal.
template <class State>
class StateBuilderProtocol {
public:
    virtual ~StateBuilderProtocol() = default;

    virtual State build() const = 0;
};

} // namespace engine::core
