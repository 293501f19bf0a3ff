/*
 * Writes a move as a label for its type followed by the card's description, and writes nothing for
 * a null move.
 */
#include "engine/vesko/Action.hpp"

#include <ostream>

namespace engine::vesko {

void Action::dump(std::ostream& stream) const {
    switch (type_) {
    case Type::Play: stream << "PLAY: "; break;
    case Type::Thiep: stream << "THIEP:"; break;
    case Type::Trung: stream << "TRUNG:"; break;
    case Type::Xo: stream << "XO:"; break;
    default: return;
    }
    stream << getDescription(card_);
}

} // namespace engine::vesko
