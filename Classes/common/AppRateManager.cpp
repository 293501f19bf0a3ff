/*
 * Keeps a launch count, the last answer and a time stamp in the stored settings, and works out
 * from them whether the dialog is due. `initialize` has to run before `canShow` and `setRate`,
 * since it brings the stored values into line with the running version.
 */
#include "Classes/common/AppRateManager.hpp"

#include "Classes/common/AppRateDialog.hpp"
#include "Classes/common/OutsideLink.hpp"
#include "Classes/services/PlatformAgent.hpp"
#include "libraries/stage/base/Clock.hpp"
#include "libraries/stage/host/Application.hpp"

namespace vesko {
namespace {

constexpr unsigned long LaunchesBeforeAsking = 3;
constexpr long long Day = 24 * 60 * 60;

bool hasWaited(long long seconds) {
    // With a stamp of 1000 and a wait of 86400 seconds, this becomes true when the clock reads
    // 87400.
    return jw::get<AppRateTimeData>() <= stage::WallClock::now() - seconds;
}

} // namespace

AppRateManager* AppRateManager::getInstance() {
    static AppRateManager instance;
    return &instance;
}

void AppRateManager::initialize() {
    // A second call would count the same launch twice, so it ends here.
    if (!stage::check(!initialized_)) {
        return;
    }
    auto launches = jw::get<AppRateLaunchCountData>();
    const std::string version = PlatformAgent::getInstance()->getVersionCode();
    // Another version forgets the answer, restarts the wait and sets the count to 0, which makes
    // this launch number 1.
    if (jw::get<AppRateVersionData>() != version) {
        jw::set<AppRateStateData>(AppRate::NotAsked);
        jw::set<AppRateTimeData>(stage::WallClock::now());
        launches = 0;
    }
    jw::set<AppRateVersionData>(version);
    jw::set<AppRateLaunchCountData>(launches + 1);
    initialized_ = true;
}

bool AppRateManager::canShow() const {
    stage::check(initialized_);
    if (jw::get<AppRateLaunchCountData>() < LaunchesBeforeAsking) {
        return false;
    }
    switch (jw::get<AppRateStateData>()) {
    case AppRate::NotAsked: return hasWaited(Day);
    case AppRate::RemindLater: return hasWaited(2 * Day);
    default: return false;
    }
}

void AppRateManager::tryShow() const {
    if (canShow()) {
        AppRateDialog::openNode()->show(jw::dialog::Dialog::TopLevel);
    }
}

void AppRateManager::setRate(AppRate rate) const {
    stage::check(initialized_);
    jw::set<AppRateStateData>(rate);
    if (rate == AppRate::Rated) {
        openUrl();
    } else if (rate == AppRate::RemindLater) {
        // Only "later" restarts the wait; once the player has rated or declined, `canShow` does
        // not read the stamp.
        jw::set<AppRateTimeData>(stage::WallClock::now());
    }
}

void AppRateManager::openUrl() const {
    stage::Application::openURL(outsideLinks().storePage);
}

} // namespace vesko
