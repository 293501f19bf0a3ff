#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "tests/support/Harness.hpp"

namespace stage {

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.red << ", " << +color.green << ", " << +color.blue << ", " << +color.alpha << ')';
}

} // namespace stage

namespace support {

/// The fixture of every test that needs the stage. The test fails on an error or assertion line that it has not taken
/// with `takeProblems`, also on one written while the stage shuts down.
class StageTest : public testing::Test, public Harness {
protected:
    explicit StageTest(WindowSize window = SmallWindow) : Harness{window} {}

    /// Shuts down while the members of a derived fixture, which the nodes' callbacks may refer to, are still there.
    void TearDown() override {
        shutDown();
        EXPECT_THAT(takeProblems(), testing::IsEmpty()) << "Unexpected lines in the log";
    }
};

/// `EXPECT_THAT(node->position(), isNear({10, 20}))`
inline auto isNear(stage::Point point, float tolerance = 0.01f) {
    return testing::AllOf(testing::Field("x", &stage::Point::x, testing::FloatNear(point.x, tolerance)),
                          testing::Field("y", &stage::Point::y, testing::FloatNear(point.y, tolerance)));
}

/// `EXPECT_THAT(pixel({5, 5}), looksLike(Color::Black))`. Alpha is not compared.
inline auto looksLike(stage::Color color, int tolerance = 2) {
    const auto channel = [=](const char* name, auto member) {
        return testing::Field(
            name, member,
            testing::AllOf(testing::Ge(color.*member - tolerance), testing::Le(color.*member + tolerance)));
    };
    return testing::AllOf(channel("red", &stage::Color::red), channel("green", &stage::Color::green),
                          channel("blue", &stage::Color::blue));
}

} // namespace support
