/*
 * Checks the shake action: its noise function, how long it lasts and how its strength fades.
 * Timing is tested by running the stage's clock, strength by calling update directly with a chosen
 * progress.
 */
#include "Classes/common/ActionShake.hpp"

#include <cmath>

#include "libraries/stage/base/Random.hpp"
#include "tests/support/StageTest.hpp"

namespace vesko {
namespace {

using ActionShakeTest = support::StageTest;

TEST(ShakeNoise, HasFixedValues) {
    // Fixed results at zero, fractional and negative coordinates reveal any change to the formula,
    // even one that would still look like a shake.
    EXPECT_NEAR(ActionShake::noise(0, 0), -0.281790984, 1e-8);
    EXPECT_NEAR(ActionShake::noise(3.25, 7.5), 0.007778608, 1e-8);
    EXPECT_NEAR(ActionShake::noise(-999.75, -2.5), -1.098266290, 1e-8);
}

TEST_F(ActionShakeTest, EachShakeLastsItsOwnTimeAndComesToRest) {
    stage::Node* first = add(stage::Node::create());
    stage::Node* second = add(stage::Node::create());
    const auto rests = [](const stage::Node* node) { return node->position() == stage::Point{}; };

    // The second shake starts 0.4 seconds after the first and must end that much later, so neither
    // may use a clock or rest position shared between actions.
    first->runAction(ActionShake::create());
    advance(0.4f);
    second->runAction(ActionShake::create());
    for (int frame = 0; frame < 22; ++frame) {
        step();
        EXPECT_FALSE(rests(first) || rests(second)) << frame;
    }
    advance(0.1f);
    EXPECT_TRUE(rests(first));
    EXPECT_FALSE(rests(second));
    advance(0.4f);
    EXPECT_TRUE(rests(second));
}

TEST_F(ActionShakeTest, DiesDownInItsSecondHalf) {
    stage::Node* node = add(stage::Node::create());
    stage::Action* shake = node->runAction(ActionShake::create(1, 6, 10));
    const auto reachAt = [&](float progress) {
        // Seeding anew gives each progress the same random draws, so the ratios below compare the
        // fading alone. One draw says little about strength, hence the mean of 500.
        stage::randomEngine().seed(1);
        float sum = 0;
        for (int draw = 0; draw < 500; ++draw) {
            shake->update(progress);
            sum += std::abs(node->position().x);
        }
        return sum / 500;
    };
    const float full = reachAt(0);
    EXPECT_NEAR(full, 15, 5);
    // The strength is whole up to the middle and then falls to 0: halfway through the second half,
    // at 0.75, half is left.
    EXPECT_NEAR(reachAt(0.5f) / full, 1, 0.15);
    EXPECT_NEAR(reachAt(0.75f) / full, 0.5, 0.08);
    EXPECT_EQ(reachAt(1), 0);
}

} // namespace
} // namespace vesko
