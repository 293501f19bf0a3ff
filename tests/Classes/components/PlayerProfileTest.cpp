/*
 * Checks that a profile's picture follows its index and its translation key follows its name, so
 * that renaming a profile changes only the key.
 */
#include "Classes/components/PlayerProfile.hpp"

#include <gtest/gtest.h>

namespace vesko {
namespace {

TEST(PlayerProfileTest, TheNameKeyGoesByTheNameAndTheFaceByTheIndex) {
    for (std::size_t index = 0; index < PlayerProfile::Count; ++index) {
        const PlayerProfile& profile = PlayerProfile::AllProfiles[index];
        EXPECT_EQ(profile.getIndex(), index);
        EXPECT_EQ(profile.getSpriteFrameName(), "avatar-" + std::to_string(index + 1) + ".png");
        EXPECT_EQ(getMultilingualNameKey(profile), "player_name_" + std::to_string(index));
    }

    // The picture stays that of Player2, but "Tu" finds player_name_3, the key of another profile.
    // The match is case-sensitive: "tu" finds none.
    PlayerProfile renamed{PlayerProfile::Player2, "Tu"};
    EXPECT_EQ(renamed.getSpriteFrameName(), "avatar-2.png");
    EXPECT_EQ(getMultilingualNameKey(renamed), "player_name_3");
    renamed.setName("tu");
    EXPECT_EQ(getMultilingualNameKey(renamed), "null");
}

} // namespace
} // namespace vesko
