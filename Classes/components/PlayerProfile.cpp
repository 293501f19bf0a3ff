/*
 * Builds the six fixed profiles and the array that lists them, and turns a profile's name into its
 * dictionary key by searching that array.
 */
#include "Classes/components/PlayerProfile.hpp"

#include <algorithm>

namespace vesko {

// The names are the Vietnamese ordinals, first to sixth.
const PlayerProfile PlayerProfile::Player1{0, "avatar-1.png", "Nhat"};
const PlayerProfile PlayerProfile::Player2{1, "avatar-2.png", "Hai"};
const PlayerProfile PlayerProfile::Player3{2, "avatar-3.png", "Ba"};
const PlayerProfile PlayerProfile::Player4{3, "avatar-4.png", "Tu"};
const PlayerProfile PlayerProfile::Player5{4, "avatar-5.png", "Nam"};
const PlayerProfile PlayerProfile::Player6{5, "avatar-6.png", "Sau"};

// Holds copies of the six objects above, so it must stay below them: objects in one file are
// initialised in the order they are written.
const std::array<PlayerProfile, PlayerProfile::Count> PlayerProfile::AllProfiles{Player1, Player2, Player3,
                                                                                 Player4, Player5, Player6};

PlayerProfile::PlayerProfile(std::size_t index, std::string spriteFrameName, std::string name)
    : index_{index}, spriteFrameName_{std::move(spriteFrameName)}, name_{std::move(name)} {}

PlayerProfile::PlayerProfile(const PlayerProfile& profile, std::string name)
    : PlayerProfile{profile.index_, profile.spriteFrameName_, std::move(name)} {}

// Matches by name and not by index: a profile with index 4 that is named "Hai" gives
// "player_name_1", and a changed name gives "null".
std::string getMultilingualNameKey(const PlayerProfile& profile) {
    const auto& all = PlayerProfile::AllProfiles;
    const auto namesake = std::ranges::find(all, profile.getName(), &PlayerProfile::getName);
    return namesake == all.end() ? "null" : "player_name_" + std::to_string(namesake->getIndex());
}

} // namespace vesko
