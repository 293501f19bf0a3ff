/*
 * Checks transforms on points worked out by hand.
 */
#include "libraries/stage/base/Geometry.hpp"

#include <gtest/gtest.h>

namespace stage {
namespace {

TEST(Transform, ScalesTurnsClockwiseMovesAndComesBack) {
    // The right factor applies first: (1, 1) is scaled to (2, 3), turned clockwise to (3, -2) and
    // moved to (13, 18).
    const auto map = Transform::of({10, 20}) * Transform::of({}, 90, {2, 3});
    EXPECT_LT((map.apply({1, 1}) - Point{13, 18}).length(), 1e-4);
    EXPECT_LT((map.inverse().apply({13, 18}) - Point{1, 1}).length(), 1e-4);

    const Rect bounds = map.bounds({{}, {1, 1}});
    EXPECT_LT((bounds.origin - Point{10, 18}).length(), 1e-4);
    EXPECT_NEAR(bounds.size.width, 3, 1e-4);
}

TEST(Transform, NothingHitsWhatIsScaledToNothing) {
    // A zero scale can't be undone, so its inverse must not land in the rectangle.
    EXPECT_FALSE((Rect{{}, {10, 10}}).contains(Transform::of({}, 0, {0, 0}).inverse().apply({})));
}

} // namespace
} // namespace stage
