/*
 * Goes by the argument's run-time type: a card position has its card passed on to
 * `getCardTransformation`, and anything else reaches the throw.
 */
#include "engine/vesko/CardPlayerProtocol.hpp"

#include <stdexcept>

namespace engine::vesko {

core::Transformation CardPlayerProtocol::getTransformation(const core::TransformationArgumentProtocol& argument) const {
    if (const auto* position = dynamic_cast<const xform::CardPosition*>(&argument)) {
        return getCardTransformation(position->getCard());
    }
    throw std::runtime_error{"card_player_protocol"};
}

} // namespace engine::vesko
