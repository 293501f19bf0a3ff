/*
 * Checks the settings the program ships with and how a JSON file is laid over them. An overlay is
 * read into an existing Settings object: keys in the file replace values, and the others stay. A
 * fault surfaces as a StartError whose message names the file and the place but does not repeat
 * the value.
 */
#include "desktop/Settings.hpp"

#include <gmock/gmock.h>

#include "desktop/StartError.hpp"
#include "libraries/jw-library/JWDigest.hpp"
#include "libraries/stage/files/Files.hpp"
#include "tests/support/TempFolder.hpp"

namespace desktop {
namespace {

using testing::HasSubstr;

TEST(Settings, TheShippedOnesKeepOldSavesReadableAndUseNoNetwork) {
    // The digest below covers the key and both salts joined in this order, so a changed character
    // in one of them fails the test.
    const Settings shipped = Settings::shipped();
    // Every player's save depends on these three. They must never change.
    EXPECT_EQ(jw::generateMd5(shipped.saveKey + shipped.moneySalts[0] + shipped.moneySalts[1]),
              "08feb384a188d6f0ca9bb8509a68c5ad");
    EXPECT_EQ(shipped.serverAddress, "");
    EXPECT_EQ(shipped.adPlaceholders, AdPlaceholders::Rewarded);
    EXPECT_TRUE(stage::Files::instance().exists(shipped.links.help));
}

TEST(Settings, AnOverlayChangesOnlyTheKeysThatItHas) {
    const support::TempFolder folder;
    const Settings shipped = Settings::shipped();
    Settings settings = shipped;
    // A missing file is no fault and changes nothing, whereas a path that exists but is a folder
    // throws in the last test.
    settings.overlayIfPresent(folder.path("absent.json"));
    // Nested objects are merged key by key: "links" brings a store page, yet the help link stays.
    // An empty text counts as a value and replaces the old one.
    settings.overlayIfPresent(folder.write("mine.json", R"({"saveKey": "", "moneySalts": ["a", "b"],
        "links": {"storePage": "https://example.com"}, "adPlaceholders": "all"})"));

    EXPECT_EQ(settings.saveKey, "");
    EXPECT_THAT(settings.moneySalts, testing::ElementsAre("a", "b"));
    EXPECT_EQ(settings.links.storePage, "https://example.com");
    EXPECT_EQ(settings.adPlaceholders, AdPlaceholders::All);
    EXPECT_EQ(settings.nameKey, shipped.nameKey);
    EXPECT_EQ(settings.links.help, shipped.links.help);
}

TEST(Settings, AFaultIsNamedButNoValueIsQuoted) {
    const std::pair<std::string, const char*> faults[] = {
        {"", "line 1 is not valid JSON"},
        {"{\n\"saveKey\": \"secret\n}", "line 2 is not valid JSON"},
        {R"(["secret"])", "the whole file must be an object"},
        {R"({"savekey": "secret"})", R"(no setting "savekey")"},
        {R"({"links": {"shop": "secret"}})", R"(no setting "links.shop")"},
        {R"({"links": "secret"})", R"("links" must be an object)"},
        {R"({"saveKey": null})", R"("saveKey" must be a text)"},
        {R"({"adIds": {"banner": ["secret"]}})", R"("adIds.banner" must be a text)"},
        {R"({"moneySalts": ["secret"]})", "two texts"},
        {R"({"moneySalts": ["secret", 2]})", "two texts"},
        {R"({"adPlaceholders": "secret"})", R"("none", "rewarded" or "all")"},
        {R"({"saveKey": 1e999})", "too large"},
        {R"({"saveKey": )" + std::string(100'000, '[') + std::string(100'000, ']') + '}', "must be a text"},
    };
    const support::TempFolder folder;
    for (const auto& [text, line] : faults) {
        const std::string file = folder.write("mine.json", text);
        // Each row starts from a new Settings object, so no fault depends on the one before.
        EXPECT_THAT([&] { Settings{}.overlayIfPresent(file); },
                    testing::ThrowsMessage<StartError>(
                        testing::AllOf(HasSubstr(file), HasSubstr(line), testing::Not(HasSubstr("secret")))));
    }
    EXPECT_THROW(Settings{}.overlayIfPresent(folder.path()), StartError);
}

} // namespace
} // namespace desktop
