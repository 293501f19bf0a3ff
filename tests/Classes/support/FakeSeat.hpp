/*
 * Replaces a player's seat in tests that need no graphics: calls that would show something become
 * lines in a diary, in the order they arrive, and a test compares that list with what it expects.
 * Positions all come from one value, which the test sets before cards are dealt.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "Classes/adapter/CardPlayer.hpp"

namespace support {

/// A seat without looks, which writes down what it is asked to show.
class FakeSeat : public vesko::CardPlayer {
public:
    explicit FakeSeat(unsigned seat) { setPlayerIndex(seat); }

    std::vector<std::string> diary;
    /// Where it shows all its cards.
    vesko::Transformation place;

    void setMoney(long money) override { diary.push_back(fmt::format("money {}", money)); }
    // The flag is not written down, so a diary cannot tell two calls apart that differ in it
    // alone.
    void showChangedPoints(int amount, bool) override { diary.push_back(fmt::format("change {}", amount)); }
    void ShowActionTrungXoCup(std::string_view frameName) override { diary.emplace_back(frameName); }
    void onDealingCardStarted() override { diary.emplace_back("started"); }
    void onDealingCardFinished() override { diary.emplace_back("finished"); }
    void onCardDealt(unsigned seat, const vesko::Card& card) override {
        diary.push_back(fmt::format("{} to {}", engine::getDescription(card), seat));
    }

    stage::Point getDealingPosition() const override { return {place.x, place.y}; }
    vesko::Transformation getCardTransformation(const vesko::Card&) const override { return place; }

    // Passes the profile on to the base class and leaves no line in the diary.
    void setProfile(const vesko::PlayerProfile& profile) override { PlayerProtocol::setProfile(profile); }
    void show() override {}
    void hide() override {}
    void setDebugEnabled(bool) override {}
    void registerEvents() override {}
    stage::Node* getEmotionContainer() const override { return nullptr; }
};

} // namespace support
