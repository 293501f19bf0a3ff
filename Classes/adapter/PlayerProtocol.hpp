#pragma once

#include <optional>

#include "Classes/components/PlayerProfile.hpp"

namespace vesko {

/// Something that shows a player.
class PlayerProtocol {
public:
    virtual ~PlayerProtocol() = default;

    /// An override calls this body, which keeps a copy, and then shows the profile.
    virtual void setProfile(const PlayerProfile& profile) = 0;
    /// Null until one is set.
    const PlayerProfile* getProfile() const { return profile_ ? &*profile_ : nullptr; }

private:
    std::optional<PlayerProfile> profile_;
};

inline void PlayerProtocol::setProfile(const PlayerProfile& profile) {
    profile_ = profile;
}

} // namespace vesko
