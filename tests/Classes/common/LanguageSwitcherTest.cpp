/*
 * Writes two small dictionaries to a temporary folder, loads them into the shared switcher and
 * checks lookup, placeholder filling, reports and the updating of widgets. Vietnamese is the
 * language in force at the start, and its dictionary lacks most keys, which is how the
 * missing-text cases arise. Captions take part as widgets that note what they were told and when.
 */
#include "Classes/common/LanguageSwitcher.hpp"

#include <gmock/gmock.h>

#include "Classes/common/MultilingualDelegate.hpp"
#include "tests/Classes/support/Installation.hpp"
#include "tests/support/LogRecorder.hpp"

namespace vesko {
namespace {

using enum Language;
using testing::ElementsAre;
using testing::HasSubstr;

struct Caption : MultilingualDelegate {
    std::string shown = "nothing yet";
    Language storedWhenShown{};

    void setText(const std::string& text) override {
        shown = text;
        // Notes the switcher's language at the moment the text arrives, which shows that a change
        // is stored before widgets hear of it.
        storedWhenShown = LanguageSwitcher::getInstance()->getCurrentLanguage();
    }
    std::string getText() const override { return shown; }
};

struct LanguageSwitcherTest : testing::Test, support::Installation {
    support::LogRecorder log;
    LanguageSwitcher& switcher = *LanguageSwitcher::getInstance();

    LanguageSwitcherTest() {
        stage::Files::instance().setResourceRoot(folder.path());
        writeDictionary("en", {{"chips", "% chips"}, {"pair", "a%b%d, 100%%"}, {"english", "only"}});
        writeDictionary("vi", {{"chips", "% phỉnh"}});
        // Must come last, after the resource root is set and the dictionaries exist, since it
        // loads them.
        switcher.initialize();
    }

    void writeDictionary(const std::string& code, const std::map<std::string, std::string>& texts) {
        std::string entries;
        for (const auto& [key, text] : texts) {
            // Keys and texts go in unescaped, so they must not hold XML characters such as & or <.
            entries += "<key>" + key + "</key><string>" + text + "</string>";
        }
        folder.write("configs/" + code + ".lproj/strings.plist", "<plist><dict>" + entries + "</dict></plist>");
    }
};

TEST_F(LanguageSwitcherTest, FillsPlaceholdersInOrder) {
    // The first % becomes the argument "%", which is not filled again, the second becomes 2, and
    // %% ends as one %. The surplus argument is dropped without a report.
    EXPECT_EQ(switcher.getText(English, "pair", {"%", "2", "unused"}), "a%b2d, 100%");
    // Without an argument list the text comes back raw, so even %% stays double.
    EXPECT_EQ(switcher.getText(English, "pair"), "a%b%d, 100%%");
    EXPECT_EQ(switcher.getText(Vietnamese, LanguageSwitcher::NullKey), "null");
    EXPECT_THAT(log.lines(), ElementsAre());
}

TEST_F(LanguageSwitcherTest, ReportsWhatIsMissingAndGoesOn) {
    EXPECT_EQ(switcher.getText(Vietnamese, "english"), "{null}");
    EXPECT_EQ(switcher.getText(English, "unknown", {}), "{null}");
    // A placeholder with no argument left becomes empty and is reported, yet the rest of the text
    // is still filled in.
    EXPECT_EQ(switcher.getText(English, "pair", {"1"}), "a1bd, 100%");
    const auto reported = HasSubstr("LanguageSwitcher.cpp function:getText");
    EXPECT_THAT(log.lines(), ElementsAre(reported, reported, reported));
}

TEST_F(LanguageSwitcherTest, ALaterDictionaryReplacesOnlyItsOwnKeys) {
    writeDictionary("more", {{"chips", "tokens"}});
    switcher.loadDictionary(English, "more");
    switcher.loadDictionary(English, "absent");
    EXPECT_EQ(switcher.getText(English, "chips"), "tokens");
    EXPECT_EQ(switcher.getText(English, "english"), "only");
}

TEST_F(LanguageSwitcherTest, WidgetsFollowTheLanguageAndItSurvivesARestart) {
    Caption caption;
    Caption keyless;
    // This widget is gone before the language changes, so the switcher must no longer call it.
    std::make_unique<Caption>().reset();
    caption.setKey("chips", {"5"});
    EXPECT_EQ(caption.shown, "5 phỉnh");
    EXPECT_EQ(keyless.shown, "nothing yet");

    switcher.changeLanguage(English);
    EXPECT_EQ(caption.shown, "5 chips");
    EXPECT_EQ(caption.storedWhenShown, English);
    // A widget without a key keeps its text until the first language change, which then shows the
    // text of NullKey.
    EXPECT_EQ(keyless.shown, "null");
    caption.setFormat({"6"});
    EXPECT_EQ(caption.shown, "6 chips");
    caption.setKey("chips");
    // Setting a key without arguments drops the earlier "6", so the placeholder is empty and only
    // its space remains.
    EXPECT_EQ(caption.shown, " chips");

    support::restartGameData();
    switcher.initialize();
    Caption later;
    later.setKey("english");
    // Only the English dictionary has this key, so the text proves that the language was read back
    // after the restart.
    EXPECT_EQ(later.shown, "only");
}

} // namespace
} // namespace vesko
