/*
 * Checks that conversions and lookups on a variant value give a usable result for odd input.
 */
#include "libraries/stage/base/Value.hpp"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace stage {
namespace {

TEST(Value, GivesAnIntegerForAnyKind) {
    // Fractions are cut off, numbers out of range stop at the nearest limit, and what has no
    // number gives 0.
    const std::pair<Value, int> cases[] = {
        {3.9, 3},          {true, 1},    {"12abc", 12},       {1e300, INT_MAX},    {"-99999999999999999999", INT_MIN},
        {std::nan(""), 0}, {Value{}, 0}, {ValueVector{1}, 0}, {UINT_MAX, INT_MAX},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value.toInt(), expected) << value.toString();
    }
}

TEST(Value, LooksThroughMissingEntries) {
    const Value tree = ValueMap{{"outer", ValueMap{{"inner", 7}}}};
    EXPECT_EQ(tree["outer"]["inner"].toString(), "7");
    // Indexing a number or a null gives null again, so a chain needs no checks between.
    EXPECT_TRUE(tree["outer"]["inner"]["deeper"]["still"].isNull());
}

} // namespace
} // namespace stage
