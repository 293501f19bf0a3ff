#include "Classes/components/DataCatalogue.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "Classes/Money.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/PlayerProfile.hpp"
#include "libraries/stage/base/Clock.hpp"

namespace vesko {
namespace {

template <class T, T Least = std::numeric_limits<T>::min(), T Most = std::numeric_limits<T>::max()>
bool isNumber(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end && Least <= number && number <= Most;
}

bool isAnyText(std::string_view) {
    return true;
}

/// An id that takes the numbers from `Least` to `Most`.
template <class Info, typename Info::Value Least = std::numeric_limits<typename Info::Value>::min(),
          typename Info::Value Most = std::numeric_limits<typename Info::Value>::max()>
constexpr CatalogueEntry range(const char* fallback) {
    return {Info::Id, isNumber<typename Info::Value, Least, Most>, fallback};
}

/// An id that takes every value of its type.
template <class Info>
constexpr CatalogueEntry any(const char* fallback) {
    if constexpr (std::is_same_v<typename Info::Value, std::string>) {
        return {Info::Id, isAnyText, fallback};
    } else {
        return range<Info>(fallback);
    }
}

/// An id that takes the numbers below `Count`.
template <class Info, unsigned Count>
constexpr CatalogueEntry choice(const char* fallback) {
    return {Info::Id, isNumber<unsigned, 0, Count - 1>, fallback};
}

template <class Info>
constexpr CatalogueEntry flag(bool fallback) {
    return choice<Info, 2>(fallback ? "1" : "0");
}

constexpr const char* Now = nullptr;
/// The end of the year 9999, in seconds. The clock tells no time before its epoch or after this; within them, the
/// daily reward's countdown cannot overflow.
constexpr long long LatestTime = 253'402'300'799;

/// A time in seconds, from `Least` to `Most`: the present until it is first written. One that cannot be used reads as
/// the epoch, so that a wait from it is over, as after a sound time long ago; read as the present, it would start the
/// wait again at every read.
template <class Info, typename Info::Value Least = std::numeric_limits<typename Info::Value>::min(),
          typename Info::Value Most = std::numeric_limits<typename Info::Value>::max()>
constexpr CatalogueEntry time() {
    CatalogueEntry entry = range<Info, Least, Most>(Now);
    entry.unusable = "0";
    return entry;
}

constexpr CatalogueEntry Catalogue[] = {
    choice<BackgroundIndexData, BackgroundCount>("0"),
    choice<CardFrontStyleData, 2>("0"),
    choice<CardBackStyleData, CardBackCount>("1"),
    flag<ShowRemainingCardsData>(true),
    flag<SoundEnabledData>(true),
    flag<MusicEnabledData>(true),
    choice<AvatarIndexData, PlayerProfile::Count>("0"),
    choice<LanguageData, 2>("0"),
    any<DifficultyData>("3"),

    choice<BetLevelData, BetLevelCount>("0"),
    any<MoneyData>("0"), // Of the computer players; `Preferences` knows the player's own starting money.
    flag<HasSavedGameData>(false),
    any<SavedGameData>(""),
    flag<LuckyStarData>(false),
    range<GameCounterData, 0>("0"),

    any<WinCountData>("0"),
    any<LossCountData>("0"),
    any<ChoppedTwoCountData>("0"),
    any<InstantWinCountData>("0"),
    any<LaunchCountData>("0"),
    any<LaunchCount2Data>("0"),

    any<AppRateVersionData>(""),
    any<AppRateLaunchCountData>("0"),
    time<AppRateTimeData>(),
    choice<AppRateStateData, 4>("0"),

    flag<DailyRewardResetData>(true),
    range<DailyStreakData, 0>("0"),
    time<DailyRewardTimeData, 0, LatestTime>(),

    // Reserved: they are kept, but nothing in the game names them.
    {25, isAnyText, Now},
    {27, isAnyText, Now},
    {29, isAnyText, "1"},
};

} // namespace

std::string CatalogueEntry::defaultText() const {
    return fallback ? fallback : std::to_string(stage::WallClock::now());
}

const CatalogueEntry* findInCatalogue(jw::DataId id) {
    const auto* entry = std::ranges::find(Catalogue, id, &CatalogueEntry::id);
    return entry == std::end(Catalogue) ? nullptr : entry;
}

} // namespace vesko
