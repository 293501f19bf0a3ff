// Whatever the preferences file holds, the game starts, every value is of use, and what it then saves reads back.

#include <filesystem>
#include <tuple>

#include "Classes/Money.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/PlayerProfile.hpp"
#include "fuzz/Fuzzer.hpp"
#include "libraries/stage/base/Clock.hpp"
#include "tests/Classes/support/Installation.hpp"

namespace {

using namespace vesko;

/// The stored values, each read as the game reads it; those that are positions are used as such.
auto readEverything() {
    using jw::get;
    return std::tuple{
        getBettingMoneys().at(get<BetLevelData>()),
        PlayerProfile::AllProfiles.at(get<AvatarIndexData>()).getName(),
        std::array{"vi", "en"}.at(static_cast<std::size_t>(get<LanguageData>())),
        formatMoney(get<MoneyData>(0)),
        formatThousandMoney(get<MoneyData>(1)),
        std::array{get<BackgroundIndexData>(), get<CardFrontStyleData>(), get<CardBackStyleData>(),
                   get<DifficultyData>(), get<WinCountData>(), get<LossCountData>(), get<ChoppedTwoCountData>(),
                   get<InstantWinCountData>(), get<LaunchCount2Data>(), get<AppRateLaunchCountData>()},
        std::array{get<SoundEnabledData>(), get<HasSavedGameData>(), Preferences::getInstance()->hasSavedGame()},
        std::array{get<GameCounterData>(), get<DailyStreakData>()},
        std::array{get<AppRateTimeData>(), get<DailyRewardTimeData>()},
        get<AppRateStateData>(),
        get<AppRateVersionData>(),
    };
}

/// Starts the game on `bytes`, saves something, and starts it again.
auto startTwice(const support::DataFolder& data, const std::string& bytes) {
    // Damaged files are expected, and so are their lines in the log.
    const stage::LogRedirect silence{[](stage::LogLevel, std::string_view) {}};
    data.restartWith(bytes);
    std::filesystem::remove(data.preferencesPath() + ".damaged");
    const auto first = readEverything();

    jw::set<LaunchCountData>(7);
    support::restartGameData();
    return std::pair{first, readEverything()};
}

} // namespace

void fuzz::run(const std::string& input) {
    static const support::DataFolder data;
    stage::WallClock::fix(0);

    // The input is tried as the file's text, and then as its bytes under a save key.
    for (const char* key : {"", "key"}) {
        stage::Files::instance().setSaveKey(key);
        const auto [first, second] = startTwice(data, input);
        require(first == second);
        require(jw::get<LaunchCountData>() == 7);
    }
}
