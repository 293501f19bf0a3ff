#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/components/PlayerProfile.hpp"
#include "engine/core/Seat.hpp"
#include "libraries/jw-library/JWDataTraits.hpp"

namespace engine::vesko {
class State;
}

namespace vesko {

/// A saved game: all that the table needs to take up an interrupted deal. A fresh record has no profiles and no state.
class GameData {
public:
    using TotalPoints = std::array<std::int64_t, engine::core::PlayerCount>;

    GameData();
    GameData(const GameData& other);
    GameData& operator=(const GameData&) = delete;
    ~GameData();

    /// Takes deep copies of what `other` holds. A seat for which it has no profile keeps its own.
    void copy(const GameData& other);

    /// May be null. Throws `std::out_of_range` for a seat above 5.
    const PlayerProfile* getPlayerProfile(std::uint32_t seat) const { return profiles_.at(seat).get(); }
    void setPlayerProfile(std::uint32_t seat, const PlayerProfile& profile);

    const TotalPoints& getTotalPoints() const { return totalPoints_; }
    void setTotalPoints(const TotalPoints& points) { totalPoints_ = points; }

    /// May be null.
    const engine::vesko::State* getZorlithState() const { return state_.get(); }
    void setZorlithState(const engine::vesko::State& state);

    /// Compact JSON. The record must hold a state and all six profiles.
    std::string toString() const;

    /// Reads what `toString` wrote. False, and the record is then of no use, for any other text and for a deal that
    /// the rules cannot have led to. The empty text changes nothing.
    template <class State>
    bool parse(const std::string& text);
    bool parseZorlith(const std::string& text);

private:
    std::array<std::unique_ptr<PlayerProfile>, engine::core::PlayerCount> profiles_;
    TotalPoints totalPoints_{};
    std::unique_ptr<engine::vesko::State> state_;
};

template <>
bool GameData::parse<engine::vesko::State>(const std::string& text);

} // namespace vesko

/// The text form of a state on its own: the "state" member of a saved game.
template <>
struct jw::DataTraits<engine::vesko::State> {
    static std::string set(const engine::vesko::State& state);
    /// Throws the JSON library's errors, and `std::logic_error` when the members do not make a state.
    static engine::vesko::State get(const std::string& text);
};
