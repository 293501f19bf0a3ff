/*
 * Writes property lists to a temporary file and reads them back, to check the values of a sound
 * file and the reports on a broken one. A broken file must give no entries at all and exactly one
 * log line.
 */
#include "libraries/stage/files/PropertyList.hpp"

#include <gmock/gmock.h>

#include "tests/support/LogRecorder.hpp"
#include "tests/support/TempFolder.hpp"

namespace stage {
namespace {

// The fixed name test.plist matters: the fault test looks for it in the log.
std::optional<ValueMap> read(const std::string& text) {
    const support::TempFolder folder;
    return readPropertyList(folder.write("test.plist", text));
}

TEST(PropertyList, ReadsEveryKindOfValue) {
    const auto entries = read(R"(<?xml version="1.0" encoding="UTF-8"?>
        <plist version="1.0"> <dict>
          <key>text</key> <!-- A comment --> <string>Úp &amp; <![CDATA[<xổ>]]></string>
          <key>blank</key> <string> </string>
          <key>list</key> <array> <integer>-3</integer> <real>0.5</real> <true/> <false/> <dict/> </array>
        </dict> </plist>)");
    // Entities and CDATA join the text around them, and a string of one space keeps it, while the
    // space between elements is dropped.
    const ValueMap expected{
        {"text", "Úp & <xổ>"}, {"blank", " "}, {"list", ValueVector{-3, 0.5, true, false, ValueMap{}}}};
    EXPECT_EQ(entries, expected);
}

TEST(PropertyList, AMalformedFileIsOneLogLineWithItsPlace) {
    // 100,000 nested arrays would exhaust the stack of a reader that recursed without a limit.
    std::string deep;
    for (const char* tag : {"<array>", "</array>"}) {
        for (int i = 0; i < 100'000; ++i) {
            deep += tag;
        }
    }
    const std::string faults[] = {
        "<key>a</key>",
        "<string>a</string><string>b</string>",
        "<key>a</key>text",
        "<key>a</key><picture/>",
        "<key>a</key><string>b<br/></string>",
        "<key>a</key><integer>1x</integer>",
        "<key>a</key><integer>99999999999</integer>",
        "<key>a</key><real>nan</real>",
        "<key>a</key><string>cut off",
        "<key>a</key>" + deep,
    };
    support::LogRecorder log;
    for (const std::string& fault : faults) {
        SCOPED_TRACE(fault.substr(0, 50));
        EXPECT_EQ(read("<plist><dict>\n" + fault + "</dict></plist>"), std::nullopt);
        EXPECT_THAT(log.take(), testing::ElementsAre(testing::HasSubstr("test.plist:2: ")));
    }
    for (const char* text : {"", "<plist><array/></plist>"}) {
        EXPECT_EQ(read(text), std::nullopt);
        EXPECT_EQ(log.take().size(), 1u);
    }
}

} // namespace
} // namespace stage
