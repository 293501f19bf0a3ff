/*
 * Checks that the text dictionaries and the rules page hold what the game asks of them. The keys
 * come from two sides, the scene files and a list kept by hand for those set in code, and their
 * union is looked up in both dictionaries. The dictionaries are then walked the other way round,
 * to find empty texts.
 */
#include <set>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Classes/components/DataIds.hpp"
#include "Classes/components/PlayerProfile.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/files/PropertyList.hpp"
#include "tests/assets/SceneNames.hpp"

namespace {

/// The keys that the code gives its widgets, which no scene file names.
std::set<std::string> keysOfTheCode() {
    std::set<std::string> keys{
        "ad_placeholder_close",
        "ad_placeholder_interstitial",
        "ad_placeholder_title",
        "ad_placeholder_video",
        "betting_dialog_ok",
        "info_dialog_abort_game",
        "info_dialog_ads_cancelled",
        "info_dialog_continue",
        "info_dialog_new_game",
        "info_dialog_ok",
        "lucky_star_hint",
        "lucky_star_success",
        "option_off",
        "option_on",
        "player_name_me",
        "promote_title_drune",
        "promote_title_selvora",
        "promote_title_tolp",
        "promote_title_varn",
        "received_money_with_amount",
        "statistics_dialog_chopped_twos",
        "statistics_dialog_instant_wins",
        "statistics_dialog_losses",
        "statistics_dialog_wins",
    };
    // Profiles count from 0 and stop short of Count: a Count of 3 would give player_name_0 to
    // player_name_2.
    for (std::size_t profile = 0; profile < vesko::PlayerProfile::Count; ++profile) {
        keys.insert(fmt::format("player_name_{}", profile));
    }
    // Levels count from 1 and include the highest one, so difficulty_0 is not asked for.
    for (unsigned long level = 1; level <= vesko::HighestDifficulty; ++level) {
        keys.insert(fmt::format("difficulty_{}", level));
    }
    return keys;
}

TEST(Texts, BothDictionariesHoldATextForEveryKeyThatTheScreensName) {
    std::set<std::string> named = support::namedByScenes("multilingual_key");
    // Without this floor, a search that found no scenes would leave only the keys of the code to
    // check, and the test would still pass.
    EXPECT_GT(named.size(), 40u) << "The scenes were not found";
    named.merge(keysOfTheCode());

    for (const char* language : {"en", "vi"}) {
        const auto dictionary =
            stage::readPropertyList(fmt::format("Resources-main/configs/{}.lproj/strings.plist", language));
        // Ends the test here, because the dictionary is dereferenced below.
        ASSERT_TRUE(dictionary) << language;
        for (const std::string& key : named) {
            EXPECT_TRUE(dictionary->contains(key)) << language << ": " << key;
        }
        // One level past the highest must be missing. Together with the lookup above this ties the
        // dictionaries to HighestDifficulty from both sides, so changing one without the other
        // fails.
        EXPECT_FALSE(dictionary->contains(fmt::format("difficulty_{}", vesko::HighestDifficulty + 1)))
            << language << ": a difficulty that the settings do not offer";
        // The font draws nothing for an empty text.
        for (const auto& [key, text] : *dictionary) {
            EXPECT_FALSE(text.toString().empty()) << language << ": " << key;
        }
    }
}

TEST(Texts, TheRulesPageHoldsBothLanguagesThatItsLinksLeadTo) {
    const auto page = stage::Files::instance().load("Resources-main/help/rules.html");
    ASSERT_TRUE(page);
    EXPECT_THAT(*page, testing::AllOf(testing::HasSubstr("id=\"vi\""), testing::HasSubstr("id=\"en\"")));
}

} // namespace
