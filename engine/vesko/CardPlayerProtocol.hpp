#pragma once

#include "engine/core/CardPlayerProtocol.hpp"
#include "engine/vesko/Cards.hpp"

namespace engine::vesko {

namespace xform {

/// Asks a seat where it draws a card.
class CardPosition final : public core::TransformationArgumentProtocol {
public:
    explicit CardPosition(Card card) : card_{card} {}

    const Card& getCard() const { return card_; }

private:
    Card card_;
};

} // namespace xform

/// What every seat of the table implements.
class CardPlayerProtocol : public core::CardPlayerProtocol<Card> {
public:
    /// Answers an `xform::CardPosition`, and throws `std::runtime_error` for anything else.
    core::Transformation getTransformation(const core::TransformationArgumentProtocol& argument) const override;
};

} // namespace engine::vesko
