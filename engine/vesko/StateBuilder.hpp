#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/StateBuilderProtocol.hpp"
#include "engine/vesko/State.hpp"

namespace engine::vesko {

/// Six hands from a freshly shuffled deck, with no favour to anyone. The other 16 cards stay out of the deal.
Hands dealHands();

/// The dealer.
class StateBuilder final : public core::StateBuilderProtocol<State> {
public:
    /// The games that the player has started before, which set the odds of a favoured hand.
    std::int32_t gameCounter = 0;

    /// The deal before this one. Its winner leads; without one, seat 0 does.
    void setLastState(State state) { lastState_ = std::move(state); }
    /// Fixes the hands.
    void setCardCollections(const Hands& hands) { cardCollections_ = hands; }

    /// Shuffles anew at each call. The result has not been checked for an instant win.
    State build() const override;

private:
    Hands chooseHands() const;

    std::optional<State> lastState_;
    std::optional<Hands> cardCollections_;
};

} // namespace engine::vesko
