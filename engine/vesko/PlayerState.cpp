/*
 * Writes one seat's part of a game to a save map and reads it back, and works out the instant win
 * of its hand. Both directions build their keys from the same seat prefix and field names, so a
 * name changed on one side alone makes the two disagree.
 */
#include "engine/vesko/PlayerState.hpp"

#include <algorithm>
#include <string>

#include "engine/vesko/Generator.hpp"

namespace engine::vesko {

namespace {

std::string keyPrefix(unsigned seat) {
    // Seat 2 stores its points under "player_2_points".
    return "player_" + std::to_string(seat) + '_';
}

bool holdsOnlyDeckCards(const PlayerState& player) {
    // Merging the piles lets one subtraction test them all: whatever is left after taking away the
    // full deck is no real card. Empty piles pass, and so do single cards that are none.
    const auto piles = player.collection | player.played_card_collection | player.cupped_card_collection |
                       player.thieped_card_collection;
    return (piles - CardCollection::fullDeck()).empty() && player.trung_card.isInDeckOrNone() &&
           player.xo_card.isInDeckOrNone() &&
           std::ranges::all_of(player.played_n_thieped_card_collection, &Card::isInDeckOrNone);
}

} // namespace

InstantWin PlayerState::checkInstantWin(bool firstMatch) {
    // Kept in the field as well as returned, so a later `save` includes it. A hand without an
    // instant win overwrites an earlier result with `None`.
    instant_win = Generator{collection}.findInstantWinCombination(collection, firstMatch);
    return instant_win;
}

void PlayerState::save(unsigned seat, SaveMap& map) const {
    const auto prefix = keyPrefix(seat);
    // Enums are stored as their numbers, so renumbering an enumerator changes the meaning of
    // existing saves.
    engine::save(map, prefix + "ranking", std::to_string(static_cast<std::int32_t>(ranking)));
    engine::save(map, prefix + "instant_win", std::to_string(static_cast<std::int32_t>(instant_win)));
    engine::save(map, prefix + "points", std::to_string(points));
    engine::save(map, prefix + "collection", collection);
    engine::saveArray(map, prefix + "played_n_thieped_card_collection", played_n_thieped_card_collection);
    engine::save(map, prefix + "played_card_collection", played_card_collection);
    engine::save(map, prefix + "cupped_card_collection", cupped_card_collection);
    engine::save(map, prefix + "thieped_card_collection", thieped_card_collection);
    engine::save(map, prefix + "trung_card", trung_card);
    engine::save(map, prefix + "xo_card", xo_card);
}

bool PlayerState::load(unsigned seat, const SaveMap& map) {
    const auto prefix = keyPrefix(seat);
    const auto read = [&](const char* key, auto& field) { return engine::load(map, prefix + key, field); };
    // Stops at the first field that fails, leaving those before it already overwritten. The deck
    // test comes last because it needs every pile and card to have been read.
    return read("ranking", ranking) && read("instant_win", instant_win) && read("points", points) &&
           read("collection", collection) &&
           engine::loadArray(map, prefix + "played_n_thieped_card_collection", played_n_thieped_card_collection) &&
           read("played_card_collection", played_card_collection) &&
           read("cupped_card_collection", cupped_card_collection) &&
           read("thieped_card_collection", thieped_card_collection) && read("trung_card", trung_card) &&
           read("xo_card", xo_card) && holdsOnlyDeckCards(*this);
}

} // namespace engine::vesko
