#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/common/Language.hpp"
#include "libraries/jw-library/JWData.hpp"

// Everything that the game remembers between runs, for `jw::get` and `jw::set`. A read always gives a value of the
// stated range (DataCatalogue.cpp has the defaults). A write is in the preferences file when `jw::set` returns, unless
// a `Preferences::writeTogether` guard holds it back, as the table does for the events of one frame: then the file is
// written once, when the last guard goes. The file knows the values by their ids, so an id never changes.

namespace vesko {

/// The player's answer to the request for a rating. Stored by its number.
enum class AppRate { NotAsked = 0, Rated = 1, RemindLater = 2, Declined = 3 };

// Settings

/// The table backgrounds, "background-0.jpg" on.
inline constexpr std::size_t BackgroundCount = 3;
/// The card backs, "card-back-0.png" on.
inline constexpr std::size_t CardBackCount = 2;
/// The difficulties run from 1 to this.
inline constexpr unsigned long HighestDifficulty = 5;

/// Below `BackgroundCount`.
using BackgroundIndexData = jw::DataInfo<0, unsigned long>;
/// 0 for the faces with big icons, 1 for the classic ones.
using CardFrontStyleData = jw::DataInfo<1, unsigned long>;
/// Below `CardBackCount`.
using CardBackStyleData = jw::DataInfo<2, unsigned long>;
using ShowRemainingCardsData = jw::DataInfo<3, bool>;
using SoundEnabledData = jw::DataInfo<4, bool>;
using MusicEnabledData = jw::DataInfo<9, bool>;
/// A position in `PlayerProfile::AllProfiles`.
using AvatarIndexData = jw::DataInfo<10, unsigned long>;
using LanguageData = jw::DataInfo<11, Language>;
/// The settings dialog offers 1 to `HighestDifficulty`, but any number may be read.
using DifficultyData = jw::DataInfo<13, unsigned long>;

// The table

/// A position in `getBettingMoneys()`.
using BetLevelData = jw::DataInfo<15, unsigned long>;
/// The chips of a seat; seat 0 is the player's.
using MoneyData = jw::DataInfo<16, long, std::uint64_t>;
/// Whether the saved game can be continued.
using HasSavedGameData = jw::DataInfo<17, bool>;
/// The text of a `GameData`.
using SavedGameData = jw::DataInfo<18, std::string>;
/// Whether the player's next winnings are doubled.
using LuckyStarData = jw::DataInfo<24, bool>;
/// Games started.
using GameCounterData = jw::DataInfo<32, int>;

// Statistics

using WinCountData = jw::DataInfo<5, unsigned long>;
using LossCountData = jw::DataInfo<6, unsigned long>;
using ChoppedTwoCountData = jw::DataInfo<7, unsigned long>;
using InstantWinCountData = jw::DataInfo<8, unsigned long>;
using LaunchCountData = jw::DataInfo<12, unsigned long>;
using LaunchCount2Data = jw::DataInfo<23, unsigned long>;

// The request for a rating

/// The version that the last start saw.
using AppRateVersionData = jw::DataInfo<14, std::string>;
/// Starts since the version last changed.
using AppRateLaunchCountData = jw::DataInfo<19, unsigned long>;
/// Seconds since the epoch; the present until it is first written, and the epoch when what is stored cannot be used.
/// The largest number stays as it is: a time still to come, as when the clock has been set back, so the wait lasts
/// until then; the wait subtracts from the present, never from it, so nothing overflows.
using AppRateTimeData = jw::DataInfo<20, long long>;
using AppRateStateData = jw::DataInfo<21, AppRate>;

// The daily reward

/// Whether the reward is offered at once, with a new streak.
using DailyRewardResetData = jw::DataInfo<28, bool>;
/// Rewards claimed so far; never below 0.
using DailyStreakData = jw::DataInfo<30, int>;
/// The last claim, in seconds since the epoch and up to the year 9999; the present until it is first written, and the
/// epoch when what is stored cannot be used.
using DailyRewardTimeData = jw::DataInfo<31, long long>;

} // namespace vesko
