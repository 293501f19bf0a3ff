/*
 * Checks the bounds of the seat slots and how a seat answers requests for a card's place. The
 * manager is a shared instance that stores plain pointers to seats, so a test has to empty the
 * slot it used.
 */
#include "engine/core/ControllerManager.hpp"

#include <gmock/gmock.h>

#include "engine/vesko/CardPlayerProtocol.hpp"

namespace engine::vesko {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

/// Draws each card at its id.
struct Seat : CardPlayerProtocol {
    void onDealingCardStarted() override {}
    void onDealingCardFinished() override {}
    void onCardDealt(unsigned, const Card&) override {}
    core::Transformation getCardTransformation(const Card& card) const override {
        return {.x = static_cast<float>(card.getId())};
    }
};

TEST(ControllerManager, HasSixSeatSlots) {
    auto* manager = core::ControllerManager::getInstance();
    Seat seat;
    manager->setPlayer(5, &seat);
    EXPECT_EQ(manager->getPlayer(5), &seat);
    // The seat is a local object, and the shared manager would keep pointing to it after the test.
    manager->resetPlayer(5, nullptr);
    EXPECT_EQ(manager->getPlayer(5), nullptr);

    const auto throwsRange = ThrowsMessage<std::out_of_range>(StrEq("array::at"));
    EXPECT_THAT([&] { manager->getPlayer(6); }, throwsRange);
    // At this point the seat's own index names no slot, so it is refused like 6.
    EXPECT_THAT([&] { manager->resetPlayer(seat.getPlayerIndex(), &seat); }, throwsRange);
}

TEST(CardPlayerProtocol, AnswersOnlyForTheCardPosition) {
    const Seat seat;
    const core::TransformationProtocol& base = seat;
    // The request travels through the base class to getCardTransformation, which puts card 17 at x
    // = 17.
    EXPECT_EQ(base.getTransformation(xform::CardPosition{Card{17}}).x, 17);
    EXPECT_THAT([&] { base.getTransformation({}); }, ThrowsMessage<std::runtime_error>(StrEq("card_player_protocol")));
}

} // namespace
} // namespace engine::vesko
