#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "Classes/adapter/Cards.hpp"
#include "Classes/adapter/PlayerProtocol.hpp"
#include "Classes/adapter/TableListener.hpp"
#include "engine/vesko/CardPlayerProtocol.hpp"
#include "libraries/stage/base/Geometry.hpp"

namespace stage {
class Node;
}

namespace vesko {

/// A seat of the table, the human's or a computer's, without its looks. It turns the seat's decisions into commands to
/// the rules, and settles its money when a deal ends.
class CardPlayer : public PlayerProtocol, public TableListener, public engine::vesko::CardPlayerProtocol {
public:
    using Duration = std::chrono::milliseconds;

    // Looks

    virtual void show() = 0;
    virtual void hide() = 0;
    /// Shows the amount; what is stored does not change.
    virtual void setMoney(long money) = 0;
    /// The seat's chance to react to the points of a deal. No seat takes it.
    virtual void showEmotion(signed char /*point*/) const {}
    virtual void setDebugEnabled(bool enabled) = 0;

    /// Where in the world the deal flies this seat's cards to.
    virtual stage::Point getDealingPosition() const = 0;
    virtual stage::Node* getEmotionContainer() const = 0;
    Transformation getCardTransformation(const Card& /*card*/) const override { return {}; }

    // Each shows the icon of its move, in the suit of the card.
    virtual void ShowTrungText(unsigned suit);
    virtual void ShowXoText(unsigned suit);
    virtual void ShowCupText(unsigned suit);
    virtual void ShowActionTrungXoCup(std::string_view frameName) = 0;

    // Money

    /// Pays the points of a finished deal into the stored money, if `seat` is this one, and shows the change.
    /// The lucky star doubles what the human wins.
    virtual void onPointsChanged(unsigned seat, long points);
    /// What the points are worth at the present stake, without the lucky star.
    virtual long getChangedMoney(long points) const;
    /// Shows nothing for 0.
    virtual void showChangedPoints(int amount, bool removeAtOnce) = 0;

    // Moves. A command names no seat and counts for whichever is to move, so send one only on this seat's turn.

    void play(const Card& card) const;
    void thiep(const Card& card) const;
    void trung(const Card& card) const;
    void xo(const Card& card) const;

    /// Whether the card would lead or beat.
    bool verifyCardPlay(const Card& card) const;
    /// None unless this seat is to move.
    std::vector<engine::vesko::Action> getLegalMoves() const;

    /// Starts the search for this seat's move, which comes back later as a command.
    void think() const;
    void setWaitingDuration(Duration duration) { waitingDuration_ = duration; }
    void setThinkingDuration(Duration duration) { thinkingDuration_ = duration; }

private:
    Duration waitingDuration_{};
    Duration thinkingDuration_{};
};

} // namespace vesko
