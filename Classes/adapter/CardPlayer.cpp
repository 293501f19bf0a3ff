/*
 * Passes a seat's moves to the controller of the current table, and reads its legal moves from the
 * current state. When the points of a deal arrive, they are turned into money at the present
 * stake, added to the stored balance and then shown. The icon of a move is found by a file name
 * built from the move and the suit.
 */
#include "Classes/adapter/CardPlayer.hpp"

#include <array>
#include <string>

#include <fmt/core.h>

#include "Classes/Money.hpp"
#include "Classes/components/DataIds.hpp"
#include "engine/vesko/VeskoController.hpp"

namespace vesko {
namespace {

std::string iconName(std::string_view move, unsigned suit) {
    // Spades, clubs, diamonds, hearts.
    constexpr std::array suits{"bich", "chuon", "ro", "co"};
    // A suit out of range falls back to the first: "xo" with suit 7 gives `ico-xo-bich.png`.
    return fmt::format("ico-{}{}.png", move, suits[suit < suits.size() ? suit : 0]);
}

} // namespace

void CardPlayer::ShowTrungText(unsigned suit) {
    ShowActionTrungXoCup(iconName("trung", suit));
}

void CardPlayer::ShowXoText(unsigned suit) {
    ShowActionTrungXoCup(iconName("xo", suit));
}

void CardPlayer::ShowCupText(unsigned suit) {
    ShowActionTrungXoCup(iconName("cup", suit));
}

void CardPlayer::onPointsChanged(unsigned seat, long points) {
    if (seat != getPlayerIndex()) {
        return;
    }
    long change = getChangedMoney(points);
    // Only a gain is doubled. At a stake of 100, 3 points bring the human 600 with the star, while
    // -3 points cost 300 with or without it.
    if (seat == HumanSeat && change > 0 && jw::get<LuckyStarData>()) {
        change *= 2;
    }
    if (change != 0) {
        const long money = addMoney(jw::get<MoneyData>(seat), change);
        jw::set<MoneyData>(money, seat);
        // Shows the very sum that was stored, so the two agree.
        setMoney(money);
    }
    showChangedPoints(static_cast<int>(change), false);
    if (points != 0) {
        showEmotion(static_cast<signed char>(points));
    }
}

long CardPlayer::getChangedMoney(long points) const {
    return points * currentStake();
}

void CardPlayer::play(const Card& card) const {
    controller().play(card);
}

void CardPlayer::thiep(const Card& card) const {
    controller().thiep(card);
}

void CardPlayer::trung(const Card& card) const {
    controller().trung(card);
}

void CardPlayer::xo(const Card& card) const {
    controller().xoBai(card);
}

bool CardPlayer::verifyCardPlay(const Card& card) const {
    return controller().verifyCardPlay(card);
}

std::vector<engine::vesko::Action> CardPlayer::getLegalMoves() const {
    return currentState().getLegalMoves(getPlayerIndex());
}

void CardPlayer::think() const {
    // Both durations are zero until their setters are called.
    controller().think(getPlayerIndex(), waitingDuration_, thinkingDuration_);
}

} // namespace vesko
