#include "libraries/stage/base/Utf8.hpp"

#include <gtest/gtest.h>

namespace stage {
namespace {

TEST(Utf8, GoesThereAndBackInEveryLength) {
    const std::string text = "A Đ Ệ \U0001F0A1";
    EXPECT_EQ(decodeUtf8(text), U"A Đ Ệ \U0001F0A1");
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
}

TEST(Utf8, ReplacesEachMalformedByteAndKeepsWhatFollows) {
    // Stray, cut short, overlong, a surrogate, beyond Unicode, and no lead at all.
    for (const std::string bad : {"\x80", "\xE1\xBB", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        const std::u32string replaced(bad.size(), U'\uFFFD');
        EXPECT_EQ(decodeUtf8(bad), replaced);
        EXPECT_EQ(decodeUtf8(bad + "z"), replaced + U'z');
    }
}

} // namespace
} // namespace stage
