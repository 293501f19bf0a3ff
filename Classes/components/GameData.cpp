/*
 * Holds a game's engine state with the seats' profiles and point totals, and turns them into JSON
 * text and back. `toString` needs a state and a profile for every seat. `parse` fills the object
 * in place and tells whether the result can be used. The traits at the end do the same for a bare
 * state.
 */
#include "Classes/components/GameData.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/vesko/Replay.hpp"
#include "engine/vesko/State.hpp"

using engine::core::PlayerCount;
using engine::vesko::State;
using nlohmann::json;

namespace {

// Indexing the record by an absent key gives null, which becomes an empty map here, and `load`
// decides what to make of it.
engine::SaveMap toSaveMap(const json& members) {
    return members.is_null() ? engine::SaveMap{} : members.get<engine::SaveMap>();
}

/// Throws for anything but a number that fits.
std::int64_t toInteger(const json& number) {
    // An unsigned number may be at most 2^63 - 1; a signed one fits as it is. A fraction such as
    // 2.5 passes and is cut to 2, while text makes `get<double>` throw.
    const bool fits = number.is_number_unsigned()
                          ? std::in_range<std::int64_t>(number.get<std::uint64_t>())
                          : number.is_number_integer() || std::abs(number.get<double>()) < 0x1p63;
    if (!fits) {
        throw std::out_of_range{"not a 64-bit integer"};
    }
    return number.get<std::int64_t>();
}

/// Throws for anything but an array.
const json::array_t& elementsOf(const json& array) {
    return array.get_ref<const json::array_t&>();
}

} // namespace

namespace vesko {

GameData::GameData() = default;
GameData::~GameData() = default;

GameData::GameData(const GameData& other) {
    copy(other);
}

void GameData::copy(const GameData& other) {
    totalPoints_ = other.totalPoints_;
    for (std::uint32_t seat = 0; seat < PlayerCount; ++seat) {
        // A seat that has no profile in `other` keeps its own here, whereas a missing state clears
        // this one.
        if (const auto* profile = other.getPlayerProfile(seat)) {
            setPlayerProfile(seat, *profile);
        }
    }
    state_ = other.state_ ? std::make_unique<State>(*other.state_) : nullptr;
}

void GameData::setPlayerProfile(std::uint32_t seat, const PlayerProfile& profile) {
    profiles_.at(seat) = std::make_unique<PlayerProfile>(profile);
}

void GameData::setZorlithState(const State& state) {
    state_ = std::make_unique<State>(state);
}

std::string GameData::toString() const {
    json record;
    // The last seat is written first; `parse` goes by "player_index", so the order does not
    // matter.
    for (auto seat = PlayerCount; seat-- > 0;) {
        record["profiles"].push_back({{"player_index", seat}, {"profile_index", profiles_[seat]->getIndex()}});
    }
    record["state"] = state_->save();
    record["total_points"] = totalPoints_;
    return record.dump();
}

template <>
bool GameData::parse<State>(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    try {
        // Nothing of the tree is ever copied: a copy recurses as deep as the text is nested.
        json record = json::parse(text);
        state_ = std::make_unique<State>();
        const bool loaded = state_->load(toSaveMap(record["state"]));

        totalPoints_ = {};
        const auto& totals = elementsOf(record["total_points"]);
        // Surplus totals are ignored, and seats without one keep the 0 set above.
        for (std::size_t seat = 0; seat < std::min(totals.size(), totalPoints_.size()); ++seat) {
            totalPoints_[seat] = toInteger(totals[seat]);
        }

        for (std::uint32_t seat = 0; seat < PlayerCount; ++seat) {
            // Each seat gets a default first, so that the loop below has a profile to assign to
            // and an unlisted seat is not left empty.
            setPlayerProfile(seat, PlayerProfile::AllProfiles[seat]);
        }
        if (const json& seats = record["profiles"]; !seats.is_null()) {
            for (const json& seat : elementsOf(seats)) {
                // An index of -1 turns into the largest `size_t`, so `at` throws and the text is
                // refused.
                const auto indexAt = [&](const char* key) { return static_cast<std::size_t>(toInteger(seat.at(key))); };
                *profiles_.at(indexAt("player_index")) = PlayerProfile::AllProfiles.at(indexAt("profile_index"));
            }
        }
        return loaded && engine::vesko::isReachable(*state_);
    } catch (const std::exception&) {
        // Totals and profiles read before the throw stay, so only a true result means that the
        // whole record was taken.
        state_.reset();
        return false;
    }
}

bool GameData::parseZorlith(const std::string& text) {
    return parse<State>(text);
}

} // namespace vesko

std::string jw::DataTraits<State>::set(const State& state) {
    return json(state.save()).dump();
}

State jw::DataTraits<State>::get(const std::string& text) {
    State state;
    // Malformed text already throws in `json::parse`, so a state that did not load is not
    // returned.
    if (!state.load(toSaveMap(json::parse(text)))) {
        throw std::logic_error{"invalid_json"};
    }
    return state;
}
