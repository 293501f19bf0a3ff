/*
 * Lets the user move cards between six hand panels and a row of free cards, and carries each move
 * into the state. `setState` fills the panels from the state; from then on the panels lead, and
 * `updateState` copies their hands back after each move. The buttons of a panel reach this dialog
 * through the callbacks set in `onNodeLoaded`.
 */
#include "Classes/interfaces/debug-scene/EditorDialog.hpp"

#include "Classes/common/BackgroundSprite.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/interfaces/debug-scene/PlayerInfo.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "Classes/interfaces/settings-scene/SettingsDialog.hpp"

namespace vesko {
namespace {

constexpr float MoveSeconds = 0.5f;

CardCollection takeSelectedCards(PlayerInfo& panel) {
    // Read the selection before the removal, which changes the row it is read from.
    const CardCollection selected = panel.getSelectedCollection();
    panel.removeCollection(selected, MoveSeconds);
    return selected;
}

} // namespace

EditorDialog* EditorDialog::openNode() {
    return SceneOpener{}
        .with<CardSpriteCollection>("CardSpriteCollection")
        .with<PlayerInfo>("PlayerInfo")
        .with<BackgroundSprite>("BackgroundSprite", FitPolicy::Cover)
        .openNode<EditorDialog>("debug-scene/EditorDialog");
}

void EditorDialog::bindMembers(MemberBinder& members) {
    members.bind("freeCollection", freeCollection_).bindEach("playerInfo{}", playerInfos_);
}

void EditorDialog::bindHandlers(HandlerBinder& handlers) {
    handlers.bindSilent("EditorDialog::onSettingButtonPressed", &EditorDialog::onSettingButtonPressed);
}

void EditorDialog::onNodeLoaded() {
    freeCollection_->setMaxDelta(20);
    freeCollection_->setTouchEnabled(true);
    for (PlayerInfo* panel : playerInfos_) {
        panel->setRemoveCallback([this, panel] { freeSelectedCards(*panel); });
        panel->setAddCallback([this, panel] { gatherSelectedCards(*panel); });
    }
}

void EditorDialog::setState(const engine::vesko::State& state) {
    state_ = state;
    updateCollections();
}

// Whatever is left of the full deck after taking away each hand is free. Needs a state: without
// one, `value()` throws `std::bad_optional_access`.
void EditorDialog::updateCollections() {
    CardCollection free = CardCollection::fullDeck();
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        const CardCollection hand = state_.value().getCollection(seat);
        playerInfos_[seat]->setCollection(hand, 0);
        // A finished seat's panel is hidden but still filled, so `updateState` can read all six
        // alike.
        playerInfos_[seat]->setVisible(!state_->isFinished(seat));
        free -= hand;
    }
    freeCollection_->setCardCollection(free);
    freeCollection_->rearrange(0);
}

void EditorDialog::updateState() {
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        state_.value().setCollection(seat, playerInfos_[seat]->getCollection());
    }
}

void EditorDialog::freeSelectedCards(PlayerInfo& from) {
    freeCollection_->addCollection(takeSelectedCards(from));
    freeCollection_->rearrange(MoveSeconds);
    updateState();
}

void EditorDialog::gatherSelectedCards(PlayerInfo& into) {
    CardCollection cards = freeCollection_->getSelectedCardCollection();
    freeCollection_->removeCollection(cards);
    freeCollection_->rearrange(MoveSeconds);
    // The loop also visits `into`: its own selected cards are taken out here and come back with
    // the rest below, so it loses none. With nothing selected anywhere, every hand stays as it
    // was.
    for (PlayerInfo* panel : playerInfos_) {
        cards |= takeSelectedCards(*panel);
    }
    into.addCollection(cards, MoveSeconds);
    updateState();
}

void EditorDialog::onSettingButtonPressed() {
    SettingsDialog::openNode()->show(TopLevel);
}

} // namespace vesko
