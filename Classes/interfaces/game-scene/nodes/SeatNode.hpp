#pragma once

#include <functional>

#include "Classes/adapter/CardPlayer.hpp"
#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace stage {
class Sprite;
}

namespace vesko {

class AvatarSprite;
class CardSpriteCollection;
class FinishingAnimation;
class PointsLabel;

/// What the human's seat and a computer's have in common on the screen: the avatar with its badge and money, a row of
/// face-up cards, and the showdown of rounds 5 and 6.
///
/// In the showdown the seat's card of round 5 covers its last card, which slides out in round 6. Whichever card of the
/// table is to be beaten glows.
class SeatNode : public CardPlayer, public stage::Widget, public SceneBinding {
public:
    void setProfile(const PlayerProfile& profile) override;
    void hide() override { setVisible(false); }
    void setMoney(long money) override;
    stage::Node* getEmotionContainer() const override { return emotionContainer_; }
    void ShowActionTrungXoCup(std::string_view frameName) override;
    void showChangedPoints(int amount, bool removeAtOnce) override;

    CardSpriteCollection* getCardSpriteCollection() const { return cardSpriteCollection_; }
    /// The row shows just these cards, sorted, at once.
    void updateCardSpriteCollection(CardCollection cards);

    /// Clears away all that the last deal has left.
    void onDealingCardStarted() override;

    void onNodeLoaded() override;
    void onExit() override;

protected:
    /// How the two kinds of seat differ in what they share.
    struct Style {
        /// The largest step between two cards of the hand.
        float cardStep = 0;
        /// How far right of the hand's place the showdown lies.
        float showdownOffset = 0;
        float lastCardSlideSeconds = 0;
        /// Whether a win under the lucky star reads "+1000 x 2".
        bool spellsOutDoubling = false;
    };

    explicit SeatNode(const Style& style) : style_{style} {}

    void bindMembers(MemberBinder& members) override;

    bool isToMove() const;

    /// Listens to an event whose first argument is a seat. `handler` hears the rest, and only for this seat.
    template <class Listener>
    void listenToOwn(auto handler) {
        getListenerList().addListener<Listener>([this, handler](unsigned seat, const auto&... rest) {
            if (seat == getPlayerIndex()) {
                handler(rest...);
            }
        });
    }

    /// Hears `XoBaiEvent`, `CupEvent` and `GameOverEvent`, which every seat takes alike.
    void listenToEndOfDeal();

    void updateTurnState(bool toMove);
    void showStoredMoney();
    /// `None` takes the badge away.
    void showBadge(PlayerRanking ranking, InstantWin instantWin);
    /// Shows a finished state's change of money again, and pays nothing.
    void restoreChangedPoints(const State& state);
    void clearDeal();

    static void playCardSounds(const Card& played);

    void showTrung(const Card& shown, const Card& last, bool wins);
    /// Lays the seat's showdown out as `state` has it. False when the seat has shown no card.
    bool restoreShowdown(const State& state);

    CardSpriteCollection* cardSpriteCollection_ = nullptr;

private:
    void onXoBaiEvent(unsigned seat, const Card& card);
    void onCupEvent(unsigned round, unsigned beatenSeat, const Card& beatenCard);
    void onGameOverEvent();

    void stackShowdown(const Card& shown, const Card& last);
    void slideOutLastCard(const Card& card, float seconds);
    void setGlow(const Card& card, bool glows);

    Style style_;
    AvatarSprite* avatarSprite_ = nullptr;
    FinishingAnimation* finishingAnimation_ = nullptr;
    /// Stays hidden: the labels that are shown are its clones.
    PointsLabel* pointsLabel_ = nullptr;
    stage::Node* emotionContainer_ = nullptr;
    /// Says what the seat did in the showdown, and in which suit. It shares its parent with the row.
    stage::Sprite* sprTrungXoCup_ = nullptr;
    stage::Sprite* sprChayAce_ = nullptr;
};

} // namespace vesko
