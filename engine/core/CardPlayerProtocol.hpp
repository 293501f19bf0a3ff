#pragma once

#include "engine/core/Seat.hpp"
#include "engine/core/Transformation.hpp"

namespace engine::core {

/// Something that sits at a seat, or at `NoPlayer`.
class PlayerIndexProtocol {
public:
    virtual ~PlayerIndexProtocol() = default;

    virtual void setPlayerIndex(unsigned seat) { playerIndex_ = seat; }
    virtual void resetPlayerIndex() { setPlayerIndex(NoPlayer); }
    unsigned getPlayerIndex() const { return playerIndex_; }

private:
    unsigned playerIndex_ = NoPlayer;
};

namespace detail {

/// A seat on the screen, as the deck and the card animations see it. The rules never call it.
class CardPlayerProtocolBase : public PlayerIndexProtocol, public TransformationProtocol {
public:
    virtual void onDealingCardStarted() = 0;
    virtual void onDealingCardFinished() = 0;
};

} // namespace detail

template <class Card>
class CardPlayerProtocol : public detail::CardPlayerProtocolBase {
public:
    /// Where this seat draws the card.
    virtual Transformation getCardTransformation(const Card& card) const = 0;
    /// A card has reached a seat. Every seat is told, not only that one.
    virtual void onCardDealt(unsigned seat, const Card& card) = 0;
};

} // namespace engine::core
