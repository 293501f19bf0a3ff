#pragma once

#include <stdexcept>

#include "Classes/interfaces/game-scene/nodes/CardSprite.hpp"
#include "tests/Classes/support/NodeSearch.hpp"

namespace support {

/// Where to tap a card under `root`: beside its rank, which the next card of a row leaves uncovered.
inline stage::Point cornerOf(vesko::Card card, stage::Node* root) {
    for (const vesko::CardSprite* sprite : findAll<vesko::CardSprite>(root)) {
        if (sprite->getCard() == card) {
            return sprite->toWorldSpace(sprite->contentSize().at({0.1f, 0.7f}));
        }
    }
    throw std::runtime_error{"no sprite shows " + engine::getDescription(card)};
}

} // namespace support
