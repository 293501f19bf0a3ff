#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace vesko {

/// The face of a seat at the table. The game has six, which a saved game remembers by their indices.
class PlayerProfile {
public:
    static constexpr std::size_t Count = 6;

    static const PlayerProfile Player1;
    static const PlayerProfile Player2;
    static const PlayerProfile Player3;
    static const PlayerProfile Player4;
    static const PlayerProfile Player5;
    static const PlayerProfile Player6;
    /// Each at the position of its index.
    static const std::array<PlayerProfile, Count> AllProfiles;

    PlayerProfile(std::size_t index, std::string spriteFrameName, std::string name);
    /// A copy of `profile` under another name.
    PlayerProfile(const PlayerProfile& profile, std::string name);

    std::size_t getIndex() const { return index_; }
    const std::string& getSpriteFrameName() const { return spriteFrameName_; }
    /// Not for showing: see `getMultilingualNameKey`.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::size_t index_;
    std::string spriteFrameName_;
    std::string name_;
};

/// The dictionary key of the profile's name; "null" when that is none of the six fixed names.
std::string getMultilingualNameKey(const PlayerProfile& profile);

} // namespace vesko
