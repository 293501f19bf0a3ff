/*
 * Captures log lines through a redirect to check their exact text.
 */
#include "libraries/stage/base/Log.hpp"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace stage {
namespace {

const int* misuse(int& line) {
    // The line number is taken relative to this one, so the check has to stay directly below.
    line = __LINE__ + 1;
    return check(false) ? &line : nullptr;
}

TEST(Log, AnAssertionNamesItsPlaceAndAMessageStaysOnOneLine) {
    std::vector<std::string> lines;
    const LogRedirect redirect{[&](LogLevel, std::string_view line) { lines.emplace_back(line); }};
    int line = 0;
    check(true);
    EXPECT_EQ(misuse(line), nullptr);
    // The line break must come out as a space.
    logError("bad {}", "two\nlines");
    EXPECT_THAT(
        lines, testing::ElementsAre(fmt::format("tests/libraries/stage/base/LogTest.cpp function:misuse line:{}", line),
                                    "bad two lines"));
}

} // namespace
} // namespace stage
