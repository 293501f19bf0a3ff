/*
 * Feeds replies to the `Config` singleton and checks what it keeps of them: which entries and
 * fields survive, how values of the wrong kind are converted, when an event's images count as
 * cached, and which resource package is chosen. Each test starts from `FullReply`; the helpers
 * then send smaller replies around the members under test.
 */
#include "Classes/Config.hpp"

#include <gmock/gmock.h>

#include "libraries/jw-library/JWDigest.hpp"
#include "tests/Classes/support/Installation.hpp"

namespace vesko {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

// Of the events only the last is kept: it replaces the first, which has the same ID, and those
// between are no object, lack `ImgUrls` or have one that is no array. Its images come out sorted
// and without the repeated "b.jpg".
constexpr const char* FullReply = R"({"Code": 2, "Message": "Hello", "Url": "http://notice", "Info": {
    "VersionCode": "1.1", "MustUpdate": true, "UpdateUrl": "http://update",
    "Events": [{"ID": 7, "Title": "Replaced", "ImgUrls": []}, "no entry", {"ID": 8}, {"ID": 9, "ImgUrls": "x"},
               {"ID": 7, "Link": "l", "Title": "t", "Content": "c", "BonusAdd": 500, "BonusMulti": 1.5,
                "EventType": 3, "BundleId": "b", "ImgUrls": ["b.jpg", "a", "b.jpg"]}],
    "Promotes": [{"ID": 4, "ImgUrls": []}]}})";

// Bases are built before members, so the `Installation` is in place before this fixture asks for
// the `Config`.
struct ConfigTest : testing::Test, support::Installation {
    Config& config = *Config::getInstance();

    ConfigTest() { config.onUpdate(FullReply); }

    AppVersion versionFrom(const std::string& info) {
        config.onUpdate(R"({"Code": 0, "Info": {)" + info + "}}");
        return config.getAppVersion();
    }

    // Supplies `ImgUrls`, without which the event would be skipped and `begin()` would have
    // nothing to point at.
    AppEvent eventFrom(const std::string& members) {
        return versionFrom(R"("Events": [{"ImgUrls": [], )" + members + "}]").events.begin()->second;
    }
};

TEST_F(ConfigTest, TakesInAReplyAndSkipsItsUselessEntries) {
    EXPECT_EQ(config.getApiStatusCode(), 2);
    EXPECT_EQ(config.getApiMessage(), "Hello");
    EXPECT_EQ(config.getApiUrl(), "http://notice");
    const auto event =
        FieldsAre(7, "l", ElementsAre(Pair("a", false), Pair("b.jpg", false)), "t", "c", 500, 1.5, 3, "b");
    const auto promotion = FieldsAre(4, "", IsEmpty(), "", "", 0, 0, 0, "");
    EXPECT_THAT(config.getAppVersion(),
                FieldsAre("1.1", true, "http://update", ElementsAre(Pair(7, event)), ElementsAre(Pair(4, promotion))));
}

TEST_F(ConfigTest, ALaterReplyChangesOnlyWhatItCarries) {
    // None of these carries a usable `Code`, and without one even a valid `Message` is ignored.
    for (const char* ignored : {"", "<html>", "{}", "[1]", R"({"Code": null})", R"({"Message": "x", "Info": {}})"}) {
        config.onUpdate(ignored);
        EXPECT_EQ(config.getApiMessage(), "Hello") << ignored;
    }

    // The `Code` makes this reply count, so the missing `Message` does not leave "Hello" standing.
    // `Info` is no object, so the earlier version and its events stay.
    config.onUpdate(R"({"Code": 5, "Info": []})");
    EXPECT_EQ(config.getApiStatusCode(), 5);
    EXPECT_EQ(config.getApiMessage(), "");
    EXPECT_THAT(config.getAppVersion().events, ElementsAre(Key(7)));

    // An `Info` that is an object replaces the whole version, so the promotions go too, though it
    // does not mention them.
    EXPECT_THAT(versionFrom(R"("Events": 1)"), FieldsAre("", false, "", IsEmpty(), IsEmpty()));
}

TEST_F(ConfigTest, ConvertsValuesOfOtherKindsAndOfAnySize) {
    // Text is read up to the first character that does not fit, fractions are cut off, and numbers
    // out of range stop at the nearest limit.
    const std::map<std::string, int> ids{{R"("12x")", 12}, {"3.9", 3},        {"true", 1},
                                         {"[1]", 0},       {"1e30", INT_MAX}, {R"("-99999999999999999999")", INT_MIN}};
    for (const auto& [text, id] : ids) {
        EXPECT_EQ(eventFrom(R"("ID": )" + text).id, id) << text;
    }
    // The bonus has the precision of a 32-bit float. Near 123456789 such floats lie 8 apart, and
    // the closest is 123456792.
    const std::map<std::string, std::int64_t> bonuses{{"-2.9", -2},         {"123456789", 123456792}, {R"("2.9")", 2},
                                                      {"1e300", INT64_MAX}, {"-1e19", INT64_MIN},     {R"("nan")", 0}};
    for (const auto& [text, bonus] : bonuses) {
        EXPECT_EQ(eventFrom(R"("BonusAdd": )" + text).bonusAdd, bonus) << text;
    }
    EXPECT_EQ(versionFrom(R"("VersionCode": 2)").versionCode, "2");
    EXPECT_EQ(versionFrom(R"("VersionCode": 1.5)").versionCode, "1.5000000000000000");
    EXPECT_FALSE(versionFrom(R"("MustUpdate": "false")").mustUpdate);
    EXPECT_TRUE(versionFrom(R"("MustUpdate": "")").mustUpdate);
}

TEST_F(ConfigTest, AnEventIsReadyOnceAllItsImagesAreCached) {
    // The file name is the MD5 of the URL, with ".jpg" for "a" and ".png" for "b.jpg". Index -1
    // stands for the first image, and 2 lies past the end.
    const std::string first = folder.path(jw::generateMd5("a") + ".jpg");
    const std::string second = folder.path(jw::generateMd5("b.jpg") + ".png");
    const AppEvent event = config.getAppVersion().events.at(7);
    const auto paths = [&](auto... indices) { return std::vector{event.getImgPath(indices)...}; };
    EXPECT_THAT(paths(-1, 0, 1, 2), ElementsAre(first, first, second, ""));
    EXPECT_EQ(AppEvent{}.getImgPath(-1), "");

    stage::writeFile(second, "picture");
    // The flags in `imgUrls` are looked at after a fresh reply, whereas readiness below changes as
    // soon as the second file is written.
    config.onUpdate(FullReply);
    EXPECT_THAT(config.getAppVersion().events.at(7).imgUrls, ElementsAre(Pair("a", false), Pair("b.jpg", true)));
    EXPECT_FALSE(config.isAppEventReady(7));
    stage::writeFile(first, "picture");
    EXPECT_TRUE(config.isAppEventReady(7));

    // With no images there is nothing to wait for. The same id is unknown among the events, so it
    // is not ready there.
    EXPECT_TRUE(config.isAppPromoteReady(4));
    EXPECT_FALSE(config.isAppEventReady(4));
}

// A first argument of 1 overrules the frame that 0 leaves in charge. Both sides of the frame
// count: a height of 480 holds a width of 2000 to `Medium`, and a width of 719 gives `Coarse` at
// the height that was `Fine` with 1440.
TEST_F(ConfigTest, TheResourcePackageGoesByTheScreenSizeOrElseByTheFrame) {
    EXPECT_EQ(config.getResourcesPackage(), ResourcesPackage::Fine);
    EXPECT_EQ(config.getResourcesPackage(1, {1440, 960}), ResourcesPackage::Coarse);
    EXPECT_EQ(config.getResourcesPackage(0, {1440, 960}), ResourcesPackage::Fine);
    EXPECT_EQ(config.getResourcesPackage(0, {2000, 480}), ResourcesPackage::Medium);
    EXPECT_EQ(config.getResourcesPackage(0, {719, 960}), ResourcesPackage::Coarse);
}

} // namespace
} // namespace vesko
