#pragma once

#include <array>

#include "Classes/adapter/Cards.hpp"
#include "Classes/adapter/TableListener.hpp"
#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace stage {
class Sprite;
}

namespace vesko {

class CardSpriteCollection;

/// The middle of the table: a row for each seat with the cards that it put down in rounds 1 to 4. Folded cards lie
/// face down, beaten ones are dimmed, and the one to beat glows.
/// It follows the rules' events by itself while it is on the stage.
class PlayedCollection : public TableListener, public stage::Widget, public SceneBinding {
public:
    static PlayedCollection* create() { return stage::make<PlayedCollection>(); }

    /// Adds the card to the seat's row, flying it there from where the seat shows it.
    void FlyCard(unsigned seat, const Card& card, bool faceDown);
    /// Dims the last card of the seat's row.
    void cupLastPlayedCard(unsigned seat);
    /// Empties the rows. A new deal does not do so by itself.
    void clean();
    void onGameOver();

    const CardSpriteCollection& getRow(unsigned seat) const { return *rows_.at(seat); }

    void registerEvents() override;
    /// Has it clean up at every new deal too, until its events are unregistered.
    void handleNewGameEvents();

    void onEnter() override;
    void onExit() override;
    void onNodeLoaded() override;

private:
    void bindMembers(MemberBinder& members) override;

    void playedHandleEvent();
    void trungedHandleEvent();
    void thieppedHandleEvent();
    void cupWinningCardEvent();
    void newRoundEvent();
    void handleRefreshEvents();
    void handleFinishedEvent();
    void handleGameOverEvents();

    void onNewGame() { clean(); }
    void rebuildRow(unsigned seat, const engine::vesko::PlayerState& player);
    void markCardToBeat(const Card& card);

    std::array<CardSpriteCollection*, PlayerCount> rows_{};
    /// Cam xao, "to plant the pole": flags the seat that opens the deal with an ace.
    stage::Sprite* sprCamXao_ = nullptr;
    unsigned round_ = 0;
};

} // namespace vesko
