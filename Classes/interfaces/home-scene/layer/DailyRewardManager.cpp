/*
 * Opens the daily reward dialog unasked when a stored flag is set or a full day has passed since
 * the last claim.
 */
#include "Classes/interfaces/home-scene/layer/DailyRewardManager.hpp"

#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"

namespace vesko {

DailyRewardManager* DailyRewardManager::getInstance() {
    static DailyRewardManager manager;
    return &manager;
}

// With the clock set back the elapsed time is negative, so only the flag can make this true.
bool DailyRewardManager::canShow() const {
    return jw::get<DailyRewardResetData>() || DailyRewardDialog::secondsSinceClaim() >= DailyRewardDialog::WaitSeconds;
}

void DailyRewardManager::tryShow() const {
    if (canShow()) {
        DailyRewardDialog::openNode()->show(DailyRewardDialog::TopLevel);
    }
}

} // namespace vesko
