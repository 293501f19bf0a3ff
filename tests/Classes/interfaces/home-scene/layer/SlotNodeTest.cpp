/*
 * Checks the fan of six cards that opens and closes in a loop, by reading the cards' rotation at
 * chosen moments.
 */
#include "Classes/interfaces/home-scene/layer/SlotNode.hpp"

#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

class CardFan : public support::GameTest {};

TEST_F(CardFan, OpensAndClosesEveryFourSeconds) {
    const stage::Ref<SlotNode> fan = add(SlotNode::create());
    fan->setPosition({216, 130});
    const auto expectStep = [&](float degrees) {
        ASSERT_EQ(fan->childCount(), 6);
        // Card n is turned n times the step, so at 7.5 degrees the last card stands at 37.5.
        for (std::size_t card = 0; card < 6; ++card) {
            EXPECT_NEAR(fan->children()[card]->rotation(), degrees * card, 0.01);
        }
    };

    advance(0.25f);
    expectStep(7.5f);
    expectSoundLayout("card-fan", fan);
    advance(2);
    expectStep(0);
    advance(2);
    expectStep(7.5f);

    // Taken out without cleanup and added again, the fan must not start a second loop beside the
    // first.
    fan->removeFromParent(false);
    add(fan.get());
    EXPECT_EQ(fan->runningActionCount(), 1);
}

} // namespace
} // namespace vesko
