#pragma once

#include "Classes/interfaces/game-scene/nodes/SeatNode.hpp"
#include "libraries/stage/scene/Listener.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace stage {
class Button;
}

namespace vesko {

class CardSprite;

/// The human's seat: the hand face up, a tap to choose a card, and a button for each thing that can be done with it.
/// The card of round 6 leaves no choice, and goes by itself.
class UserPlayer : public SeatNode {
public:
    static UserPlayer* create() { return stage::make<UserPlayer>(); }

    UserPlayer();

    /// Springs up from the bottom edge.
    void show() override;
    void setDebugEnabled(bool /*enabled*/) override {}
    /// The star does not show at the seat.
    void updateLuckyStar(bool /*lit*/) {}
    stage::Point getDealingPosition() const override;
    Transformation getCardTransformation(const Card& card) const override;

    void onDealingCardStarted() override;
    void onCardDealt(unsigned /*seat*/, const Card& /*card*/) override {}
    void onDealingCardFinished() override {}

    /// How the seat last heard that it had finished.
    PlayerRanking getRanking() const { return ranking_; }
    void updateRankingState(PlayerRanking ranking, InstantWin instantWin, CardCollection hand);

    // The hand. A selected card is lifted by `dy` over `duration` seconds, and with no duration stays where it is.

    void selectCard(CardSprite* sprite, float duration, float dy) { setCardSelected(sprite, true, duration, dy); }
    void unselectCard(CardSprite* sprite, float duration, float dy) { setCardSelected(sprite, false, duration, dy); }
    /// Null when no card is selected.
    CardSprite* getSelectedCardSprite() const;
    /// Whether any card of the hand would lead or beat.
    bool canPlay() const;
    void sortCards();

    // The buttons

    void onPlayButtonPressed() { playSelectedCardSprite(); }
    void onThiepButtonPressed() { thiepSelectedCardSprite(); }
    void onTrungButtonPressed() { trungSelectedCardSprite(); }
    void onCupButtonPressed() { cupSelectedCardSprite(); }

    stage::Button* getPlayButton() const { return _btnDanh; }
    // The arrow does all the suggesting.
    void highlightPlayButton() {}
    void unHighlightPlayButton() {}
    void hideActionIndicator();

    void registerEvents() override;

    /// Never claims the touch, so none ends or is cancelled here.
    bool onTouchBegan(const stage::Touch& touch, stage::Event& event) override;
    void onTouchEnded(const stage::Touch& /*touch*/, stage::Event& /*event*/) override {}
    void onTouchCancelled(const stage::Touch& /*touch*/, stage::Event& /*event*/) override {}

    void onEnter() override;

private:
    bool init() override { return initWithParams(); }
    bool initWithParams();
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;

    void onNewGameEvent(const Hands& hands);
    void onNewRoundEvent(const State& state);
    void onNextTurnEvent(unsigned round, unsigned seat);
    void onPlayEvent(const Card& card);
    void onThiepEvent(const Card& card);
    void onTrungEvent(const Card& card, CardCollection hand, bool wins);
    void onFinishedEvent(PlayerRanking ranking, InstantWin instantWin, CardCollection hand);
    void onRefreshEvent(const State& state);

    void beginTurn(unsigned round);
    void endTurn();
    void removeFromHand(const Card& card);

    bool mayMove() const;
    const Card* commitSelectedCard();
    void playSelectedCardSprite();
    void thiepSelectedCardSprite();
    void trungSelectedCardSprite();
    /// To the rules, a card that beats in round 5 is shown like any other.
    void cupSelectedCardSprite() { trungSelectedCardSprite(); }
    void xoBai();

    void setCardSelected(CardSprite* sprite, bool selected, float duration, float dy);
    void unselectAll();
    void updatePlayingState(bool myTurn);
    void updateActionIndicator(bool shown);
    void showActionIndicator(const stage::Button* button);

    /// Danh is to play, in rounds 1 to 4.
    stage::Button* _btnDanh = nullptr;
    stage::Button* _btnThiep = nullptr;
    stage::Button* _btnCup = nullptr;
    stage::Button* _btnTrung = nullptr;
    /// The arrow over the button that the hand calls for; null until it is first needed.
    stage::Ref<stage::Sprite> actionIndicator_;
    stage::Ref<stage::TouchListener> touchListener_;

    bool myTurn_ = false;
    PlayerRanking ranking_ = PlayerRanking::None;
};

} // namespace vesko
