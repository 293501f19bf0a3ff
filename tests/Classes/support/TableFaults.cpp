/*
 * Compares the nodes on the screen with the current rules state, seat by seat, and turns each
 * mismatch into a line of text. `tableFaults` first asks whether the table has caught up with the
 * event queue, since a state that is ahead of the screen would give false alarms. It then looks up
 * the played rows and the one visible node of each seat, and hands them to the small predicates
 * above it.
 */
#include "tests/Classes/support/TableFaults.hpp"

#include <algorithm>

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.hpp"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.hpp"
#include "engine/vesko/VeskoController.hpp"
#include "tests/Classes/support/NodeSearch.hpp"

namespace support {
namespace {

using namespace engine::vesko;
using vesko::CardSprite;

bool hasShownAllMoves() {
    const auto* manager = engine::core::ControllerManager::getInstance();
    const auto& events = *manager->getEventDispatcher();
    const auto& next = events.getNextEvent();
    const bool turnIsNext = next && (next->getId() == NewRoundEvent::Id || next->getId() == NextTurnEvent::Id);
    // One waiting event is allowed if it merely begins a turn or a round. An empty queue passes as
    // 0 == 0; a lone turn event passes as 1 == 1; a turn event with another behind it fails as 2
    // != 1.
    return manager->getController() && VeskoController::current().getCurrentState() &&
           events.getEventCount() == (turnIsNext ? 1 : 0);
}

bool showsPlayedCards(const vesko::CardSpriteCollection& row, const PlayerState& player, bool over) {
    const auto isShownRight = [&](const CardSprite* sprite, Card card) {
        const bool faceDown = sprite->getState() == vesko::CardState::FaceDown;
        const bool dimmed = sprite->color() != stage::Color::White;
        // An ending may turn the folded cards up.
        return sprite->getCard() == card && dimmed == player.cupped_card_collection.contains(card) &&
               (over || faceDown == player.thieped_card_collection.contains(card));
    };
    // The order counts, and so does the length: a sprite too many or too few is a mismatch as
    // well.
    return std::ranges::equal(row.getCardSprites(), player.played_n_thieped_card_collection, isShownRight);
}

bool showsOwnCards(vesko::SeatNode& seat, const PlayerState& player, bool over) {
    CardCollection held = player.collection;
    // These two cards are looked up apart from `collection`, though the row has to show them too.
    // A default `Card{}` stands for none.
    for (const Card card : {player.trung_card, player.xo_card}) {
        if (card != Card{}) {
            held.add(card);
        }
    }
    const auto& row = *seat.getCardSpriteCollection();
    const bool open = dynamic_cast<vesko::UserPlayer*>(&seat) || player.trung_card != Card{};
    // A visible row must be one that may be seen, and hold exactly these cards. A hidden row is
    // right only for a closed hand, whose `cardSprite` must then show in its place.
    return row.isVisible() ? (open || over) && row.getCollection() == held
                           : !open && named("cardSprite", &seat)->isVisible();
}

bool marksCardToBeat(const vesko::CardSpriteCollection& row, const State& state) {
    return std::ranges::all_of(row.getCardSprites(), [&](const CardSprite* sprite) {
        const bool glows = sprite->childByName("Highlight-big-sprite");
        // Works both ways: the winning card must glow and no other may. A row without cards
        // passes.
        return glows == (sprite->getCard() == state.getLastCardWinRound());
    });
}

} // namespace

vesko::SeatNode* shownSeat(unsigned seat) {
    auto nodes = findAll<vesko::SeatNode>();
    std::erase_if(nodes, [=](auto* node) { return node->getPlayerIndex() != seat || !node->isVisible(); });
    // Two visible nodes for one seat give null just as none does, so the caller reports both.
    return nodes.size() == 1 ? nodes.front() : nullptr;
}

std::vector<std::string> tableFaults() {
    std::vector<std::string> faults;
    if (!hasShownAllMoves()) {
        return faults;
    }
    const State& state = *VeskoController::current().getCurrentState();
    const auto* played = find<vesko::PlayedCollection>();
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        const auto expect = [&](bool sound, std::string_view what) {
            if (!sound) {
                faults.push_back(fmt::format("round {}, seat {}: wrong {}", state.getRound(), seat, what));
            }
            // The verdict is handed back so that the checks which need a node can be skipped
            // without one.
            return sound;
        };
        const PlayerState& player = state.getPlayerState(seat);
        expect(showsPlayedCards(played->getRow(seat), player, state.isOver()), "played cards");
        expect(state.isNewRound() || state.isOver() || marksCardToBeat(played->getRow(seat), state), "played glow");
        if (vesko::SeatNode* node = shownSeat(seat); expect(node, "number of nodes")) {
            const bool toMove = !state.isOver() && state.getNextPlayerIndex() == seat;
            expect(showsOwnCards(*node, player, state.isOver()), "cards at the seat");
            expect(marksCardToBeat(*node->getCardSpriteCollection(), state), "glow");
            // Tested one way only: a border elsewhere than at the seat to move is reported, a
            // missing one is not. The badge below follows the same pattern.
            expect(toMove || !named("borderSprite", node)->isVisible(), "turn border");
            expect(player.isFinished() || !named("finishingAnimation", node)->isVisible(), "badge");
        }
    }
    return faults;
}

} // namespace support
