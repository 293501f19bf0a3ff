#pragma once

#include <optional>

#include "Classes/interfaces/game-scene/nodes/CardSprite.hpp"
#include "Classes/interfaces/game-scene/nodes/SeatNode.hpp"

namespace stage {
class Text;
}

namespace vesko {

/// A computer's seat. One face-down card stands for its hand; the row shows only in the showdown, and when an ending
/// lays the hand open.
///
/// Seat 0 has one too, which stands in for the human while there is nothing to decide: during the deal, and when the
/// deal is over for that seat before the human has had a turn.
class AiPlayer : public SeatNode {
public:
    static AiPlayer* create(unsigned seat) { return stage::make<AiPlayer>(seat); }

    explicit AiPlayer(unsigned seat);

    void show() override;
    /// Spells the hand out.
    void setDebugEnabled(bool enabled) override;
    stage::Point getDealingPosition() const override;
    /// Every card starts from the one that stands for the hand.
    Transformation getCardTransformation(const Card& card) const override;

    void onDealingCardStarted() override;
    void onCardDealt(unsigned seat, const Card& card) override;
    void onDealingCardFinished() override { dealtCards_.reset(); }

    /// Of all events but `FinishedEvent`, which it hears from when it enters the stage.
    void registerEvents() override;
    /// Adds the seat's handler of one event.
    template <class Listener>
    void handleEvents();

    void onNodeLoaded() override;
    void onEnter() override;

private:
    void bindMembers(MemberBinder& members) override;

    bool takeTurn();
    void finished(PlayerRanking ranking, InstantWin instantWin, CardCollection hand);
    void restore(const State& state);

    void updateCounter(CardCollection hand);
    void updateCardSprite();
    void updateRankingState(PlayerRanking ranking, InstantWin instantWin, CardCollection hand);
    void setCardsState(CardState state);
    /// The row takes the place of the face-down card.
    void setRowShown(bool shown);

    stage::Text* infoLabel_ = nullptr;
    stage::Sprite* cardSprite_ = nullptr;
    /// What has arrived so far, during a deal.
    std::optional<CardCollection> dealtCards_;
    /// Keeps `cardSprite_` in the style of every other card back.
    jw::DataHandler styleHandler_{jw::DataHandler::LowestPriority};
};

template <>
void AiPlayer::handleEvents<engine::vesko::FinishedListener>();

} // namespace vesko
