/*
 * Keeps the seats that a deal goes to as a list of plain pointers, in the order in which they were
 * added, and calls an action on each.
 */
#include "Classes/adapter/CardDeck.hpp"

#include <algorithm>
#include <set>

#include "Classes/adapter/CardPlayer.hpp"
#include "libraries/stage/base/Log.hpp"

namespace vesko {

void CardDeck::dealCards(const std::function<void()>& done, unsigned firstSeat, const Hands& hands) {
    dealCards(done, firstSeat, hands, 0.6f, 0.01f);
}

void CardDeck::addPlayer(CardPlayer* player) {
    stage::check(std::ranges::find(players_, player) == players_.end());
    players_.push_back(player);
}

void CardDeck::removePlayer(CardPlayer* player) {
    // `std::erase` returns how many entries went, so 0 means that the player was not in the list.
    stage::check(std::erase(players_, player) != 0);
}

void CardDeck::verify() const {
    std::set<unsigned> seats;
    notify([&](CardPlayer* player) { seats.insert(player->getPlayerIndex()); });
    stage::check(players_.size() <= PlayerCount);
    // A set drops repeats: players at seats 0, 1 and 1 leave two entries for three players, and
    // the sizes differ.
    stage::check(seats.size() == players_.size());
}

void CardDeck::notify(const std::function<void(CardPlayer*)>& action) const {
    for (CardPlayer* player : players_) {
        action(player);
    }
}

} // namespace vesko
